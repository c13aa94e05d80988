#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// An orthographic camera: it shows orthographicSize world units above and below its position,
// inside its viewport (fractions of the screen, origin at the bottom left).
class Camera : public Component {
 public:
  float orthographicSize = 9.6f;
  Color backgroundColor{0, 0, 0, 1};
  Rect rect{0, 0, 1, 1};

  static void Fields(FieldList<Camera>& f) {
    f.Add("orthographicSize", &Camera::orthographicSize).Add("backgroundColor", &Camera::backgroundColor);
  }
  // The first active camera of the world (the game has one), or null.
  static Camera* main(const class World& world);
};

}  // namespace Brennik::Platform
