/*
 * Builds small scenes with RenderWorld, turns them into a DrawList with BuildDrawList and checks
 * which items come out, in what order and with what values. List order is drawing order, so tests
 * of sorting and visibility compare only the names that Names extracts. The others read colours,
 * rectangles, scales and slices from single items, on a 540 x 960 screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"

using namespace Brennik::Platform;
using Brennik::Testing::RenderWorld;

namespace {

// Each item by its sprite path, or its text, or "fill".
std::vector<std::string> Names(const DrawList& list) {
  std::vector<std::string> out;
  for (const auto& item : list.items)
    out.push_back(item.kind == DrawItem::Kind::Sprite ? item.sprite
                  : item.kind == DrawItem::Kind::Text ? item.text
                                                      : "fill");
  return out;
}

// The path doubles as object name and sprite path, so the same word shows up in the result of
// Names.
GameObject* AddSprite(RenderWorld& w, const std::string& path, int order, GameObject* parent = nullptr) {
  auto* o = w.world.Spawn(path, parent);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = RenderWorld::MakeSprite(path);
  sr->sortingOrder = order;
  return o;
}

GameObject* AddImage(RenderWorld& w, const std::string& path, GameObject* parent) {
  // Anchors from corner to corner and no extra size: the image fills its parent, so these tests
  // need no placement of their own.
  auto* o = w.Ui(path, parent, {0, 0}, {1, 1}, {0, 0});
  o->AddComponent<Image>()->sprite = RenderWorld::MakeSprite(path);
  return o;
}

// Positions are products of several float scales, so they are compared within a thousandth of a
// pixel.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

}  // namespace

TEST(DrawList, WorldBySortingOrderThenHierarchyThenCanvasesBySortOrder) {
  RenderWorld w;
  AddSprite(w, "w2", 2);
  auto* parent = AddSprite(w, "w0a", 0);
  AddSprite(w, "w0b", 0, parent);  // same order, later in the hierarchy: drawn after its parent
  AddSprite(w, "w-1", -1);
  auto* top = w.Canvas("Top", 10);
  AddImage(w, "top1", top);
  // Sort orders rank canvases only among themselves: at -5 this one still draws after the sprite
  // w2 with order 2, as the whole world comes before the UI.
  auto* bottom = w.Canvas("Bottom", -5);  // later in the hierarchy, lower order: drawn first
  auto* b1 = AddImage(w, "b1", bottom);
  AddImage(w, "b1child", b1);
  AddImage(w, "b2", bottom);
  EXPECT_EQ(Names(BuildDrawList(w.world)),
            (std::vector<std::string>{"w-1", "w0a", "w0b", "w2", "b1", "b1child", "b2", "top1"}));
}

TEST(DrawList, InactiveObjectsAndDisabledComponentsDoNotDraw) {
  RenderWorld w;
  AddSprite(w, "hidden", 0)->SetActive(false);
  AddSprite(w, "off", 0)->GetComponent<SpriteRenderer>()->SetEnabled(false);
  AddSprite(w, "shown", 0);
  auto* canvas = w.Canvas("Canvas");
  auto* panel = AddImage(w, "panel", canvas);
  AddImage(w, "inside", panel);
  panel->SetActive(false);  // its child goes with it
  AddImage(w, "imageOff", canvas)->GetComponent<Image>()->SetEnabled(false);
  auto* offCanvas = w.Canvas("OffCanvas");
  AddImage(w, "underOffCanvas", offCanvas);
  // Disabling just the Canvas component is enough to hide what is under it, though the object and
  // its image stay active.
  offCanvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Names(BuildDrawList(w.world)), (std::vector<std::string>{"shown"}));
}

TEST(DrawList, NestedCanvasDrawsAtItsOwnSortOrder) {
  RenderWorld w;
  auto* outer = w.Canvas("Outer", 0);
  AddImage(w, "outer1", outer);
  // Inner sits between outer1 and outer2 in the hierarchy but leaves Outer's run: with order 3 it
  // waits until Middle, order 1, has drawn.
  auto* inner = w.Canvas("Inner", 3, outer);
  AddImage(w, "inner1", inner);
  AddImage(w, "outer2", outer);
  auto* middle = w.Canvas("Middle", 1);
  AddImage(w, "middle1", middle);
  EXPECT_EQ(Names(BuildDrawList(w.world)), (std::vector<std::string>{"outer1", "outer2", "middle1", "inner1"}));
}

TEST(DrawList, GroupAlphaMultipliesDownTheSubtree) {
  RenderWorld w;
  auto* canvas = w.Canvas("Canvas");
  auto* panel = AddImage(w, "panel", canvas);
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* inner = AddImage(w, "inner", panel);
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // The image's own alpha joins the product of the groups above it and on it: 0.5 x 0.5 x 0.8 =
  // 0.2.
  inner->GetComponent<Image>()->color = {1, 1, 1, 0.8f};
  auto* faded = AddImage(w, "gone", canvas);
  // An alpha of zero takes the image and its child out of the list altogether, instead of leaving
  // items that cannot be seen.
  faded->AddComponent<CanvasGroup>()->alpha = 0;
  AddImage(w, "goneChild", faded);
  auto* off = AddImage(w, "groupOff", canvas);
  auto* g = off->AddComponent<CanvasGroup>();
  g->alpha = 0;
  g->SetEnabled(false);  // a disabled group fades nothing

  const DrawList list = BuildDrawList(w.world);
  // Fatal on a mismatch, since the lines below index the items.
  ASSERT_EQ(Names(list), (std::vector<std::string>{"panel", "inner", "groupOff"}));
  EXPECT_FLOAT_EQ(list.items[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.items[1].color.a, 0.2f);
  EXPECT_FLOAT_EQ(list.items[2].color.a, 1);
}

TEST(DrawList, ItemKindsAndPlacement) {
  RenderWorld w;
  w.camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
  // Normalised with y from the bottom: the middle half of the screen, 240..720 of 960 pixels.
  w.camera->rect = {0, 0.25f, 1, 0.5f};
  auto* s = AddSprite(w, "cup.svg", 0);
  s->GetComponent<SpriteRenderer>()->sprite = RenderWorld::MakeSprite("cup.svg", 200, 100);
  s->GetComponent<SpriteRenderer>()->color = {1, 0, 0, 1};
  auto* canvas = w.Canvas("Canvas");
  // A 1080 wide reference on a 540 wide screen makes half a pixel a canvas unit.
  canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
  auto* fill = w.Ui("Fill", canvas, {0, 0}, {1, 1}, {0, 0});
  // No sprite is set, which is what makes this a Fill item.
  fill->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
  auto* label = w.Ui("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
  RenderWorld::Rect(label)->localScale = {1.5f, 1.5f, 1};
  auto* text = label->AddComponent<Text>();
  text->text = "こんにちは";
  text->fontSize = 40;
  text->alignment = TextAnchor::UpperLeft;
  label->AddComponent<Text>()->text = "";  // empty texts draw nothing

  const DrawList list = BuildDrawList(w.world);
  EXPECT_EQ(list.screenWidth, 540);
  EXPECT_EQ(list.screenHeight, 960);
  EXPECT_EQ(list.viewport, (Rect{0, 240, 540, 480}));
  EXPECT_EQ(list.background, (Color{0.2f, 0.3f, 0.4f, 1}));
  ASSERT_EQ(list.items.size(), 3u);

  const DrawItem& sprite = list.items[0];
  EXPECT_EQ(sprite.kind, DrawItem::Kind::Sprite);
  EXPECT_TRUE(sprite.clipped);
  // The 200 x 100 picture is 2 x 1 units and so 100 x 50 pixels here, centred on (270, 480).
  ExpectRect(sprite.dst, {220, 455, 100, 50});  // 50 pixels a unit in the half-high viewport
  EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));

  const DrawItem& f = list.items[1];
  EXPECT_EQ(f.kind, DrawItem::Kind::Fill);
  EXPECT_FALSE(f.clipped);
  // The UI takes the whole screen, not the camera's viewport, which is why this item is not
  // clipped while the sprite is.
  ExpectRect(f.dst, {0, 0, 540, 960});

  const DrawItem& t = list.items[2];
  EXPECT_EQ(t.kind, DrawItem::Kind::Text);
  EXPECT_FLOAT_EQ(t.fontSize, 20);  // laid out at the canvas scale ...
  EXPECT_FLOAT_EQ(t.scale, 1.5f);   // ... and magnified by its own
  // 400 units x 0.5 for the canvas x 1.5 for the label. The font size holds only the first factor,
  // 40 x 0.5 = 20, so a drawer has to apply scale to the text itself.
  EXPECT_NEAR(t.dst.width, 300, 1e-3f);
  EXPECT_EQ(t.alignment, TextAnchor::UpperLeft);
}

TEST(DrawList, WithoutACameraOnlyTheUiDraws) {
  RenderWorld w;
  w.camera->gameObject()->SetActive(false);
  AddSprite(w, "world", 0);
  AddImage(w, "ui", w.Canvas("Canvas"));
  const DrawList list = BuildDrawList(w.world);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"ui"}));
  // An empty viewport is how the list says that there is no camera.
  EXPECT_EQ(list.viewport.width, 0);
}

TEST(DrawList, FirstActiveEnabledCameraIsMain) {
  RenderWorld w;
  auto* second = w.world.Spawn("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(w.world), w.camera);
  // Both ways of switching a camera off are tried in turn: first the component, then the other
  // one's object. The first stays disabled, so at the end none is left.
  w.camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(w.world), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(w.world), nullptr);
}

// A sliced image's edges are drawn at the pixels a unit of its own space takes: the canvas's scale
// times its own; a simple one, or one with no picture, is not sliced.
TEST(DrawList, ASlicedImageCarriesItsEdgesAndTheirScale) {
  RenderWorld w;
  auto* canvas = w.Canvas("Canvas");
  canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
  auto* panel = w.Ui("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 600});
  RenderWorld::Rect(panel)->localScale = {1.2f, 1.2f, 1};
  auto* image = panel->AddComponent<Image>();
  image->sprite = RenderWorld::MakeSprite("panel.svg", 900, 600);
  image->imageType = ImageType::Sliced;
  // In the order left, bottom, right, top: the slice below has 40 at the top and 20 at the bottom.
  image->border = {10, 20, 30, 40};
  auto* plain = w.Ui("Plain", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 600});
  plain->AddComponent<Image>()->sprite = RenderWorld::MakeSprite("plain.svg", 900, 600);
  auto* fill = w.Ui("Fill", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 600})->AddComponent<Image>();
  // Asks for slicing without a picture, so it must stay a plain fill.
  fill->imageType = ImageType::Sliced;

  const DrawList list = BuildDrawList(w.world);
  ASSERT_EQ(list.items.size(), 3u);
  const DrawSlice& s = list.items[0].slice;
  EXPECT_EQ((std::vector<float>{s.left, s.top, s.right, s.bottom}), (std::vector<float>{10, 40, 30, 20}));
  // The border itself stays in the image's units, and this factor turns it into pixels: 10 on the
  // left becomes 6.
  EXPECT_NEAR(s.unit, 0.5f * 1.2f, 1e-5f);
  // 900 x 600 units at 0.6 give 540 x 360 pixels, centred on (270, 480).
  ExpectRect(list.items[0].dst, {0, 300, 540, 360});
  EXPECT_FALSE(list.items[1].slice.on());
  EXPECT_EQ(list.items[2].kind, DrawItem::Kind::Fill);
  EXPECT_FALSE(list.items[2].slice.on());
}
