/*
 * Turns a collider's size and offset and its object's transform into the world rectangle that
 * raycasts test.
 */
#include "platform/input/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Brennik::Platform {

Rect BoxCollider2D::WorldBounds() const {
  Vector2 s = size;
  if (!hasSize) {
    auto* sr = GetComponent<SpriteRenderer>();
    if (sr && sr->sprite) s = {sr->sprite->width / kPixelsPerUnit, sr->sprite->height / kPixelsPerUnit};
  }
  const Vector3 scale = transform()->lossyScale();
  const Vector3 pos = transform()->position();
  // A mirrored object has a negative scale: the extent takes its absolute value, while the offset
  // keeps the sign and so changes sides.
  const float w = s.x * std::fabs(scale.x), h = s.y * std::fabs(scale.y);
  const float cx = pos.x + offset.x * scale.x, cy = pos.y + offset.y * scale.y;
  return Rect{cx - w / 2, cy - h / 2, w, h};
}

}  // namespace Brennik::Platform
