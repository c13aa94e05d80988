/*
 * Turns a tree of transforms into screen placements. UiFrameOf climbs to the outermost canvas,
 * makes the root frame there from the screen size and canvas scale, then applies Child once per
 * level on the way back down. Each frame carries its map to the screen and the rect its children
 * are laid out in, and PlaceOnScreen splits such a map into a rectangle, a rotation, a flip and a
 * pivot.
 */
#include "platform/render/UiFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"

namespace Brennik::Platform {
namespace {
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

bool HasCanvasAbove(const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return true;
  return false;
}
}  // namespace

Vector2Int ScreenSizeOf(const World& world) {
  const Screen* s = world.FindService<Screen>();
  const Screen fallback;
  const Screen& screen = s ? *s : fallback;
  // At least one pixel each way, so the root rect never has a zero side.
  return {std::max(1, screen.width), std::max(1, screen.height)};
}

std::optional<UiFrame> UiFrameOf(const GameObject& o) {
  // A canvas nested in another is not a root: it falls through and is placed as an ordinary child,
  // and its own scale is not used.
  if (auto* canvas = o.GetComponent<Canvas>(); canvas && !HasCanvasAbove(o))
    return UiFrame::Root(ScreenSizeOf(o.world()), Layout::CanvasScale(*canvas, o.world()));
  if (!o.parent()) return std::nullopt;
  auto parent = UiFrameOf(*o.parent());
  if (!parent) return std::nullopt;
  return parent->Child(*o.transform());
}

UiFrame UiFrame::Root(Vector2Int screen, float canvasScale) {
  const float s = canvasScale > 0 ? canvasScale : 1;
  const float w = static_cast<float>(screen.x) / s, h = static_cast<float>(screen.y) / s;
  UiFrame f;
  // The negative y scale turns y-up canvas units into y-down pixels. On a 1080x1920 screen at
  // scale 2 the rect is {-270, -480, 540, 960}, and its top left (-270, 480) lands on pixel (0,
  // 0).
  f.toScreen = Affine2D::Translate({screen.x / 2.0f, screen.y / 2.0f}) * Affine2D::Scale(s, -s);
  f.rect = {-w / 2, -h / 2, w, h};
  f.canvasScale = s;
  return f;
}

UiFrame UiFrame::Child(const Transform& child) const {
  UiFrame f;
  f.canvasScale = canvasScale;
  const Affine2D turn =
      Affine2D::Rotate(child.localEulerAngles.z) * Affine2D::Scale(child.localScale.x, child.localScale.y);
  if (auto* rt = dynamic_cast<const RectTransform*>(&child)) {
    const Rect r = rt->LocalRect(rect);
    const Vector2 at{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
    f.toScreen = toScreen * Affine2D::Translate(at) * turn;
    // The origin moves to the pivot, so rotation and scale act around it: a width of 100 with
    // pivot x 0.25 spans -25 to 75.
    f.rect = {-r.width * rt->pivot.x, -r.height * rt->pivot.y, r.width, r.height};
    f.pivot = rt->pivot;
  } else {
    f.toScreen = toScreen * Affine2D::Translate({child.localPosition.x, child.localPosition.y}) * turn;
    // The parent's rect is kept, so RectTransforms below a plain transform still have an area to
    // be laid out in.
    f.rect = rect;
    f.pivot = pivot;
  }
  return f;
}

Layout::Placement UiFrame::Placement() const { return PlaceOnScreen(toScreen, rect, pivot); }

Layout::Placement PlaceOnScreen(const Affine2D& m, Rect local, Vector2 pivot) {
  const Vector2 ex = m.Linear({1, 0}), ey = m.Linear({0, 1});
  // Screen y runs down, so an unmirrored map has a negative determinant.
  const bool mirrored = m.Determinant() > 0;
  // A mirror is always reported as a horizontal flip, with the x axis reversed before the angle is
  // taken. A vertical mirror therefore comes out as flipX plus 180 degrees.
  const Vector2 along = mirrored ? Vector2{-ex.x, -ex.y} : ex;
  Layout::Placement p;
  p.flipX = mirrored;
  p.rotation = std::atan2(along.y, along.x) * 180.0f / kPi;
  if (std::fabs(p.rotation) < 1e-4f) p.rotation = 0;
  // Where the pivot lies inside the rect (from its bottom left, y up), then from the top left.
  const float fx = local.width != 0 ? -local.x / local.width : pivot.x;
  const float fy = local.height != 0 ? -local.y / local.height : pivot.y;
  // The flip swaps left and right, so a pivot at 0.25 is 0.75 from the left of the drawn
  // rectangle.
  p.pivot = {mirrored ? 1 - fx : fx, 1 - fy};
  const float w = std::fabs(local.width) * Length(ex), h = std::fabs(local.height) * Length(ey);
  // The pivot's screen point is the image of the local origin.
  const Vector2 at = m.Apply({0, 0});
  // This is the rectangle before rotation; turning it about the pivot gives the final position.
  p.dst = {at.x - w * p.pivot.x, at.y - h * p.pivot.y, w, h};
  return p;
}

}  // namespace Brennik::Platform
