#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// A touch area in the world: a box of `size` (world units, before the object's scale) centred at
// `offset`. Without a size it takes the size of the object's sprite.
class BoxCollider2D : public Component {
 public:
  Vector2 size{0, 0};
  Vector2 offset{0, 0};
  bool hasSize = false;

  static void Fields(FieldList<BoxCollider2D>& f) {
    f.AddCustom("size", [](BoxCollider2D& c, const Json& j, ReadContext& ctx) {
      Codec<Vector2>::Read(j, c.size, ctx);
      c.hasSize = true;
    });
    f.Add("offset", &BoxCollider2D::offset);
  }
  // The box in world space (axis aligned; rotation is not used by touch areas).
  Rect WorldBounds() const;
};

}  // namespace Brennik::Platform
