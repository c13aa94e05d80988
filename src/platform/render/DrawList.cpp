/*
 * Flattens a world into a list of draw items whose order is the paint order: world sprites first,
 * canvases after them. BuildDrawList stores the screen size, then the main camera's viewport and
 * sprites, then walks each canvas tree. The walk hands a UiFrame and a running group alpha down by
 * value, so siblings don't affect each other. Items start from a Layout placement in FromPlacement
 * and are dropped unless Visible accepts them.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Layout.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiFrame.h"

namespace Brennik::Platform {
namespace {

DrawItem FromPlacement(DrawItem::Kind kind, const Layout::Placement& p, Color color) {
  DrawItem item;
  item.kind = kind;
  item.dst = p.dst;
  item.pivot = p.pivot;
  item.rotation = p.rotation;
  item.flipX = p.flipX;
  item.color = color;
  return item;
}

// The screen pixels a unit of the element's own space takes (its height): the canvas's scale times
// the element's.
float UnitPixels(const UiFrame& frame) {
  const Vector2 ey = frame.toScreen.Linear({0, 1});
  return std::sqrt(ey.x * ey.x + ey.y * ey.y);
}

// A comparison with NaN is false, so an item whose alpha or size came out as NaN is dropped too.
bool Visible(const DrawItem& item) { return item.color.a > 0 && item.dst.width > 0 && item.dst.height > 0; }

void AddWorldSprites(const World& world, const Camera& camera, DrawList& list) {
  struct Entry {
    int order;
    DrawItem item;
  };
  std::vector<Entry> entries;
  for (const SpriteRenderer* sr : world.ComponentsOfType<SpriteRenderer>()) {
    if (!sr->enabled() || !sr->sprite || !sr->gameObject()->activeInHierarchy()) continue;
    const Vector2 size{sr->sprite->width / kPixelsPerUnit, sr->sprite->height / kPixelsPerUnit};
    DrawItem item =
        FromPlacement(DrawItem::Kind::Sprite,
                      Layout::SpritePlacement(camera, world, *sr->gameObject()->transform(), size), sr->color);
    item.sprite = sr->sprite->path;
    item.clipped = true;
    if (Visible(item)) entries.push_back({sr->sortingOrder, std::move(item)});
  }
  // The sort must be stable: sprites with equal order keep the sequence the world returned them
  // in, so overlapping ones don't swap between frames.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (auto& e : entries) list.items.push_back(std::move(e.item));
}

// The product of the enabled group alphas on the object and above it.
float GroupAlpha(const GameObject* o) {
  // A disabled group counts as 1. Two enabled groups at 0.5, one above the other, give 0.25.
  float alpha = 1;
  for (; o; o = o->parent())
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->enabled()) alpha *= g->alpha;
  return alpha;
}

void AddElement(const GameObject& o, const UiFrame& frame, float alpha, DrawList& list) {
  for (auto& component : o.components()) {
    if (!component->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(component.get())) {
      Color c = image->color;
      // Only the local copy of the colour is faded; the component keeps its own alpha, so the fade
      // doesn't build up from frame to frame.
      c.a *= alpha;
      DrawItem item =
          FromPlacement(image->sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Fill, frame.Placement(), c);
      if (image->sprite) item.sprite = image->sprite->path;
      if (image->sprite && image->imageType == ImageType::Sliced) {
        // A unit of the picture is a unit of the element's space.
        const ImageBorder& b = image->border;
        // DrawSlice takes left, top, right, bottom, while ImageBorder declares left, bottom,
        // right, top. The fields are therefore passed by name; copying them by position would swap
        // top and bottom.
        item.slice = {b.left, b.top, b.right, b.bottom, UnitPixels(frame)};
      }
      if (Visible(item)) list.items.push_back(std::move(item));
    } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
      std::string shown = text->Shown();
      if (shown.empty()) continue;
      Color c = text->color;
      c.a *= alpha;
      DrawItem item = FromPlacement(DrawItem::Kind::Text, frame.Placement(), c);
      // The element's own scale, apart from the canvas's.
      item.scale = UnitPixels(frame) / frame.canvasScale;
      // With a canvas scale of 2 and an element scaled by 1.5, UnitPixels is 3, so scale is 1.5
      // and a font size of 20 becomes 40. Multiplying the font size by UnitPixels instead would
      // count the 1.5 twice.
      item.fontSize = static_cast<float>(text->fontSize) * frame.canvasScale;
      item.text = std::move(shown);
      item.alignment = text->alignment;
      // The text is wrapped in dst / scale, so a scale of zero must not reach the backend.
      if (Visible(item) && item.scale > 0 && item.fontSize > 0) list.items.push_back(std::move(item));
    }
  }
}

// The elements of one canvas in hierarchy order; a nested canvas draws on its own.
void AddCanvasTree(const GameObject& o, const UiFrame& frame, float parentAlpha, const GameObject& root,
                   DrawList& list) {
  if (!o.activeInHierarchy()) return;
  // AddCanvases starts a separate walk for a nested canvas, so going on here would draw its
  // elements twice. The root is exempt because it carries a canvas itself.
  if (&o != &root && o.GetComponent<Canvas>()) return;
  float alpha = parentAlpha;
  for (auto* g : o.GetComponents<CanvasGroup>())
    if (g->enabled()) alpha *= g->alpha;
  // Alpha is multiplied downward, so nothing below a fully faded object could show and the whole
  // subtree is skipped.
  if (alpha <= 0) return;
  // The object goes in before its children, which puts them in front of it.
  AddElement(o, frame, alpha, list);
  for (auto& child : o.children()) AddCanvasTree(*child, frame.Child(*child->transform()), alpha, root, list);
}

void AddCanvases(const World& world, DrawList& list) {
  std::vector<const Canvas*> canvases;
  for (const Canvas* c : world.ComponentsOfType<Canvas>()) {
    const GameObject& o = *c->gameObject();
    // An object's first canvas is the one that draws.
    if (c->enabled() && o.GetComponent<Canvas>() == c && o.activeInHierarchy()) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (const Canvas* canvas : canvases) {
    const GameObject& root = *canvas->gameObject();
    // The canvas's own frame: the screen for an outer canvas, its rect for a nested one.
    const auto own = UiFrameOf(root);
    if (!own) continue;
    // AddCanvasTree applies the root's own groups, so this product starts at the parent; starting
    // at the root would count them twice.
    const float above = root.parent() ? GroupAlpha(root.parent()) : 1;
    AddCanvasTree(root, *own, above, root, list);
  }
}

}  // namespace

DrawList BuildDrawList(const World& world) {
  DrawList list;
  const Vector2Int size = ScreenSizeOf(world);
  list.screenWidth = size.x;
  list.screenHeight = size.y;
  if (const Assets* assets = world.FindService<Assets>()) list.assetsRoot = assets->root().string();
  // Without a main camera the viewport and background keep their defaults and no world sprites are
  // added, but canvases still draw.
  if (const Camera* camera = Camera::main(world)) {
    list.viewport = Layout::ViewportPixels(*camera, world);
    list.background = camera->backgroundColor;
    AddWorldSprites(world, *camera, list);
  }
  AddCanvases(world, list);
  return list;
}

}  // namespace Brennik::Platform
