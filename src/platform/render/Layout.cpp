/*
 * Converts world positions, sprites and UI elements to screen pixels, and screen points back to
 * the world. World conversions rest on ViewportPixels, which PixelsPerUnit divides by the camera's
 * height in units; WorldToScreenMap combines both with the camera position. UI placements come
 * from UiFrameOf instead and don't involve a camera. Results are worked out afresh on each call,
 * so they follow the current screen size and transforms.
 */
#include "platform/render/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiFrame.h"

namespace Brennik::Platform::Layout {
namespace {

// The map from a world object's own space (world units, y up) to screen pixels.
Affine2D WorldToScreenMap(const Camera& camera, const World& world) {
  const Rect vp = ViewportPixels(camera, world);
  const float ppu = PixelsPerUnit(camera, world);
  const Vector3 eye = camera.transform()->position();
  // The product applies right to left: eye to the origin, scale with y flipped, then shift to the
  // viewport's centre. With an 800 by 600 viewport at the origin, 100 pixels per unit and the eye
  // at (1, 0), the point (2, 1) becomes (1, 1), then (100, -100), then (500, 200).
  return Affine2D::Translate({vp.x + vp.width / 2, vp.y + vp.height / 2}) * Affine2D::Scale(ppu, -ppu) *
         Affine2D::Translate({-eye.x, -eye.y});
}

}  // namespace

Rect Placement::Bounds() const {
  if (rotation == 0) return dst;
  const Vector2 at{dst.x + dst.width * pivot.x, dst.y + dst.height * pivot.y};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 corner : {Vector2{dst.x, dst.y}, Vector2{dst.x + dst.width, dst.y}, Vector2{dst.x, dst.y + dst.height},
                         Vector2{dst.x + dst.width, dst.y + dst.height}}) {
    // Clockwise on a y-down screen is counter-clockwise in the maths of Rotate.
    const Vector2 q = at + Rotate(corner - at, rotation);
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect ViewportPixels(const Camera& camera, const World& world) {
  const Vector2Int size = ScreenSizeOf(world);
  const Rect& r = camera.rect;
  // Edges are clamped, not the width, so a rect from -0.5 to 0.5 keeps only its visible half.
  const float x0 = std::clamp(r.x, 0.0f, 1.0f), x1 = std::clamp(r.x + r.width, 0.0f, 1.0f);
  const float y0 = std::clamp(r.y, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  // Rounding edges rather than sizes lets neighbouring viewports meet: on a screen 801 wide, two
  // halves share the edge 401 and are 401 and 400 wide, with no gap or overlap.
  const float left = std::round(x0 * w), right = std::round(x1 * w);
  // The viewport's origin is at the bottom left; the screen's at the top left.
  const float top = std::round((1 - y1) * h), bottom = std::round((1 - y0) * h);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

float PixelsPerUnit(const Camera& camera, const World& world) {
  if (camera.orthographicSize <= 0) return 0;
  // The orthographic size is half the visible height: 5 on a viewport 600 high gives 600 / 10 =
  // 60.
  return ViewportPixels(camera, world).height / (2 * camera.orthographicSize);
}

Vector2 WorldToScreen(const Camera& camera, const World& world, Vector3 position) {
  return WorldToScreenMap(camera, world).Apply({position.x, position.y});
}

Vector2 ScreenToWorld(const Camera& camera, const World& world, Vector2 screen) {
  const Rect vp = ViewportPixels(camera, world);
  const float ppu = PixelsPerUnit(camera, world);
  const Vector3 eye = camera.transform()->position();
  // An empty viewport or a non-positive orthographic size has no inverse, so each screen point
  // maps to the camera's position instead of dividing by zero.
  if (ppu <= 0) return {eye.x, eye.y};
  return {eye.x + (screen.x - (vp.x + vp.width / 2)) / ppu, eye.y - (screen.y - (vp.y + vp.height / 2)) / ppu};
}

Placement SpritePlacement(const Camera& camera, const World& world, const Transform& t, Vector2 size) {
  const Vector3 pos = t.position(), scale = t.lossyScale();
  // PictureWarmup predicts drawn sizes with the same scale and rotation product, so a change to
  // the order here has to be made there too.
  const Affine2D m = WorldToScreenMap(camera, world) * Affine2D::Translate({pos.x, pos.y}) *
                     Affine2D::Rotate(t.eulerAngles().z) * Affine2D::Scale(scale.x, scale.y);
  return PlaceOnScreen(m, {-size.x / 2, -size.y / 2, size.x, size.y}, {0.5f, 0.5f});
}

float ScalerFactor(Vector2Int screen, Vector2 reference, float match) {
  // The logarithms below need positive ratios; a screen or reference without a size falls back to
  // 1.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float lw = std::log(static_cast<float>(screen.x) / reference.x);
  const float lh = std::log(static_cast<float>(screen.y) / reference.y);
  // Blending logarithms gives a geometric mean: factors of 4 for width and 1 for height at match
  // 0.5 give 2, where a plain average would give 2.5.
  return std::exp(lw + (lh - lw) * m);
}

float CanvasScale(const Canvas& canvas, const World& world) {
  // A nested canvas scales with the canvas it sits in.
  const GameObject* outer = canvas.gameObject();
  // The loop runs to the top without stopping at a match, so the last canvas found is the
  // outermost.
  for (const GameObject* p = outer->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) outer = p;
  auto* scaler = outer->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return ScalerFactor(ScreenSizeOf(world), scaler->referenceResolution, scaler->matchWidthOrHeight);
}

Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

std::optional<Placement> UiPlacement(const GameObject& object) {
  auto frame = UiFrameOf(object);
  if (!frame) return std::nullopt;
  return frame->Placement();
}

std::optional<Rect> ScreenRect(const RectTransform& rect) {
  auto p = UiPlacement(*rect.gameObject());
  if (!p) return std::nullopt;
  return p->Bounds();
}

}  // namespace Brennik::Platform::Layout
