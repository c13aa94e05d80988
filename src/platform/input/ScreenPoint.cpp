/*
 * Finds the pixel at which to tap an object, trying its collider, then its UI rect, then its
 * sprite. Collider and sprite positions are in world space and need the main camera to reach the
 * screen; the rect does not.
 */
#include "platform/input/ScreenPoint.h"

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Layout.h"
#include "platform/render/SpriteRenderer.h"

namespace Brennik::Platform::Layout {

std::optional<Vector2> ScreenPoint(const GameObject& object) {
  const World& world = object.world();
  const Camera* camera = Camera::main(world);
  const BoxCollider2D* collider = nullptr;
  // The first collider is kept unless it is disabled and an enabled one follows, so a disabled
  // collider still gives a point when there is no other.
  for (auto* c : object.GetComponents<BoxCollider2D>())
    if (!collider || (c->enabled() && !collider->enabled())) collider = c;
  if (collider && camera) {
    // The centre of the collider's box, as its bounds place it.
    const Vector3 pos = object.transform()->position(), scale = object.transform()->lossyScale();
    return WorldToScreen(*camera, world,
                         {pos.x + collider->offset.x * scale.x, pos.y + collider->offset.y * scale.y, 0});
  }
  if (dynamic_cast<const RectTransform*>(object.transform())) {
    if (auto p = UiPlacement(object)) return p->Bounds().center();
  }
  // The object's own position stands for the sprite's centre here; without a sprite or a camera
  // there is no point.
  auto* sprite = object.GetComponent<SpriteRenderer>();
  if (sprite && sprite->sprite && camera) return WorldToScreen(*camera, world, object.transform()->position());
  return std::nullopt;
}

}  // namespace Brennik::Platform::Layout
