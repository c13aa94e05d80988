/*
 * Checks the arithmetic that turns cameras, anchors and canvases into screen pixels, mostly as
 * tables of hand-computed cases. World and normalised camera coordinates have y up and screen
 * pixels have y down, so many expected values contain a flip. Unless a case sets another size, the
 * screen is 540 x 960 with its centre at (270, 480), and a world unit takes 100 pixels under the
 * full-screen camera.
 */
#include <gtest/gtest.h>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/ScreenPoint.h"
#include "platform/render/Layout.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"

using namespace Brennik::Platform;
using Brennik::Testing::RenderWorld;

namespace {

void ExpectRect(const Rect& got, const Rect& want, float tolerance = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.width, want.width, tolerance);
  EXPECT_NEAR(got.height, want.height, tolerance);
}

void ExpectPoint(Vector2 got, Vector2 want, float tolerance = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
}

}  // namespace

// Match 0 takes the width ratio, 1 the height ratio, and values between blend their logarithms.
// For 1080 x 1080 the ratios are 1 and 0.5625, so 0.5 gives the root of their product, 0.75, where
// a plain average would give 0.78. A reference side of zero must not be divided by.
TEST(Layout, CanvasScalerFactorBlendsWidthAndHeightInLogSpace) {
  struct Case {
    Vector2Int screen;
    Vector2 reference;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{540, 960}, {1080, 1920}, 0, 0.5f},                                            // same aspect: either way
      {{540, 960}, {1080, 1920}, 1, 0.5f},       {{1080, 1080}, {1080, 1920}, 0, 1},  // square screen, by width
      {{1080, 1080}, {1080, 1920}, 1, 0.5625f},                                       // by height
      {{1080, 1080}, {1080, 1920}, 0.5f, 0.75f},  // the geometric mean, not the arithmetic one
      {{1080, 1080}, {1080, 1920}, 3, 0.5625f},   // match is clamped to 0..1
      {{1080, 1920}, {0, 1920}, 0, 1},            // no reference: unscaled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    EXPECT_NEAR(Layout::ScalerFactor(c.screen, c.reference, c.match), c.scale, 1e-4f);
  }
}

// The top edge is what remains above the rect: (1 - y - height) x screen height. For the lower
// half that is (1 - 0 - 0.5) x 960 = 480. A rect reaching over the screen is cut to it.
TEST(Layout, ViewportIsTheCameraRectInPixelsFromTheTop) {
  struct Case {
    Vector2Int screen;
    Rect rect;  // normalised, origin bottom left
    Rect pixels;
  };
  const Case cases[] = {
      {{1080, 1920}, {0, 0, 1, 1}, {0, 0, 1080, 1920}},
      {{1080, 2340}, {0, 0.0897436f, 1, 0.820513f}, {0, 210, 1080, 1920}},  // 9:19.5, bars above and below
      {{1536, 2048}, {0.125f, 0, 0.75f, 1}, {192, 0, 1152, 2048}},          // bars at the sides
      {{540, 960}, {0, 0, 1, 0.5f}, {0, 480, 540, 480}},                    // the lower half
      {{540, 960}, {-0.5f, 0, 2, 1}, {0, 0, 540, 960}},                     // clamped to the screen
  };
  for (const Case& c : cases) {
    RenderWorld w(c.screen);
    w.camera->rect = c.rect;
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    ExpectRect(Layout::ViewportPixels(*w.camera, w.world), c.pixels);
  }
}

// The viewport's height sets the scale and its middle is where the camera looks. At half height
// (1, 1) lies 50 pixels right of and above (270, 480), which is (320, 430).
TEST(Layout, WorldToScreenFollowsCameraPositionSizeAndViewport) {
  struct Case {
    Rect viewport;
    Vector3 eye;
    Vector3 world;
    Vector2 screen;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, -10}, {0, 0, 0}, {270, 480}},
      {{0, 0, 1, 1}, {0, 0, -10}, {1, 2, 0}, {370, 280}},         // 100 pixels a unit, y up
      {{0, 0, 1, 1}, {2, 1, -10}, {2, 1, 0}, {270, 480}},         // the camera's position is the centre
      {{0, 0.25f, 1, 0.5f}, {0, 0, -10}, {1, 1, 0}, {320, 430}},  // half the height: 50 a unit
      {{0.5f, 0, 0.5f, 1}, {0, 0, -10}, {0, 0, 0}, {405, 480}},   // centred in the right half
  };
  for (const Case& c : cases) {
    RenderWorld w;
    w.camera->rect = c.viewport;
    w.camera->transform()->localPosition = c.eye;
    const Vector2 s = Layout::WorldToScreen(*w.camera, w.world, c.world);
    ExpectPoint(s, c.screen);
    // The way back must undo the flip, scale and viewport offset. Only x and y can be compared, as
    // a screen point has no depth.
    const Vector2 back = Layout::ScreenToWorld(*w.camera, w.world, s);
    ExpectPoint(back, {c.world.x, c.world.y}, 1e-3f);
  }
}

// The size is added to the span between the anchors, so a stretched element with -100 is 1080 -
// 100 = 980 units or 490 pixels wide. The position moves the pivot away from the anchors, with y
// up: (20, -40) from the top left corner lands at pixel (10, 20).
TEST(Layout, UiRectsFromAnchorsPivotAndCanvasScale) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, size, position, pivot;
    Rect screen;
  };
  // A 1080 x 1920 reference on a 540 x 960 screen: half a pixel a canvas unit.
  const Case cases[] = {
      {"stretched", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0, 540, 960}},
      {"stretched with margins", {0, 0}, {1, 1}, {-100, -200}, {0, 0}, {0.5f, 0.5f}, {25, 50, 490, 860}},
      {"top left", {0, 1}, {0, 1}, {200, 100}, {20, -40}, {0, 1}, {10, 20, 100, 50}},
      {"centre, moved right", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {100, 0}, {0.5f, 0.5f}, {295, 455, 50, 50}},
      {"bottom band", {0, 0}, {1, 0}, {0, 300}, {0, 150}, {0.5f, 0.5f}, {0, 810, 540, 150}},
      {"pivot at the bottom", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 200}, {0, 0}, {0.5f, 0}, {245, 380, 50, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderWorld w;
    auto* canvas = w.Canvas("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    auto* o = w.Ui("E", canvas, c.anchorMin, c.anchorMax, c.size, c.position, c.pivot);
    auto rect = Layout::ScreenRect(*RenderWorld::Rect(o));
    // Stops the case before an empty result is read below.
    ASSERT_TRUE(rect);
    ExpectRect(*rect, c.screen);
  }
}

TEST(Layout, NestedRectsCarryTheirParentsScaleAndRotation) {
  RenderWorld w;
  auto* canvas = w.Canvas("Canvas");
  auto* panel = w.Ui("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
  RenderWorld::Rect(panel)->localScale = {2, 2, 1};
  auto* child = w.Ui("Child", panel, {1, 1}, {1, 1}, {20, 20});  // centred on the panel's top right corner
  auto rect = Layout::ScreenRect(*RenderWorld::Rect(child));
  ASSERT_TRUE(rect);
  // The doubled panel reaches 200 pixels right of and 100 above the centre. The child doubles as
  // well, to 40 x 40, and half of that is taken off to get its corner.
  ExpectRect(*rect, {270 + 200 - 20, 480 - 100 - 20, 40, 40});

  RenderWorld::Rect(panel)->localScale = {1, 1, 1};
  RenderWorld::Rect(panel)->localEulerAngles = {0, 0, 90};  // counter-clockwise: top right goes to top left
  auto turned = Layout::UiPlacement(*child);
  ASSERT_TRUE(turned);
  // At scale 1 the corner is 100 right and 50 up from the centre; a quarter turn counter-clockwise
  // takes it to 50 left and 100 up.
  ExpectPoint(turned->Bounds().center(), {270 - 50, 480 - 100});
  EXPECT_NEAR(turned->rotation, -90, 1e-3f);  // clockwise on screen is positive
}

TEST(Layout, NotUnderACanvasHasNoScreenRect) {
  RenderWorld w;
  auto* loose = w.world.Spawn("Loose", nullptr, true);
  // The object has a RectTransform, but without a canvas above it there is no scale or screen to
  // place it on, so the result is empty.
  EXPECT_FALSE(Layout::ScreenRect(*RenderWorld::Rect(loose)));
  EXPECT_EQ(Layout::CanvasOf(*loose), nullptr);
}

TEST(Layout, NestedCanvasScalesWithItsOuterCanvas) {
  RenderWorld w;
  auto* outer = w.Canvas("Outer");
  outer->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
  auto* inner = w.Canvas("Inner", 5, outer);
  // Fills the inner canvas: 100 x 100 with its centre 50 units from the bottom left corner.
  auto* leaf = w.Ui("Leaf", inner, {0, 0}, {0, 0}, {100, 100}, {50, 50});
  EXPECT_EQ(Layout::CanvasOf(*leaf), inner->GetComponent<Canvas>());
  // Inner has no scaler of its own and takes over the 540 / 1080 of the outer one.
  EXPECT_NEAR(Layout::CanvasScale(*inner->GetComponent<Canvas>(), w.world), 0.5f, 1e-5f);
  // The inner canvas is a 100 x 100 rect in the middle of the outer one (its RectTransform).
  auto rect = Layout::ScreenRect(*RenderWorld::Rect(leaf));
  ASSERT_TRUE(rect);
  // 100 units are 50 pixels here, centred on (270, 480). A leaf laid out against the whole screen
  // would be at the bottom left instead.
  ExpectRect(*rect, {245, 455, 50, 50});
}

TEST(Layout, ScreenPointPrefersColliderThenRectThenSprite) {
  RenderWorld w;
  auto* both = w.world.Spawn("Both");
  both->transform()->localPosition = {1, 0, 0};
  both->transform()->localScale = {2, 2, 1};
  both->AddComponent<SpriteRenderer>()->sprite = RenderWorld::MakeSprite("a.svg");
  auto* col = both->AddComponent<BoxCollider2D>();
  col->offset = {0.5f, 1};  // scaled with the object: (1, 2) from its centre
  // The object at (1, 0) plus the scaled offset gives world (2, 2). Had the sprite been preferred,
  // the point would be the object's own, (370, 480).
  ExpectPoint(*Layout::ScreenPoint(*both), {270 + 200, 480 - 200});

  auto* sprite = w.world.Spawn("Sprite");
  sprite->transform()->localPosition = {-1, -1, 0};
  sprite->AddComponent<SpriteRenderer>()->sprite = RenderWorld::MakeSprite("a.svg");
  ExpectPoint(*Layout::ScreenPoint(*sprite), {170, 580});

  auto* canvas = w.Canvas("Canvas");
  auto* button = w.Ui("Button", canvas, {1, 0}, {1, 0}, {100, 60}, {-50, 30});
  // The anchor is the screen's bottom right corner (540, 960); 50 to the left and 30 up is the
  // button's centre.
  ExpectPoint(*Layout::ScreenPoint(*button), {490, 930});

  // With no collider, rect or sprite there is nothing to aim at, so the result is empty rather
  // than the object's position.
  EXPECT_FALSE(Layout::ScreenPoint(*w.world.Spawn("Empty")));
}

TEST(Layout, TurnedPlacementBoundsCoverTheTurnedRect) {
  Layout::Placement p;
  // This is the rect before turning; Bounds applies the rotation about the pivot. With y down, the
  // corner (200, 0) goes to (0, 200) and (0, 100) to (-100, 0), so width and height change places.
  p.dst = {0, 0, 200, 100};
  p.pivot = {0, 0};
  p.rotation = 90;  // clockwise about the top left: the rect hangs down-left of it
  ExpectRect(p.Bounds(), {-100, 0, 100, 200}, 1e-3f);
}
