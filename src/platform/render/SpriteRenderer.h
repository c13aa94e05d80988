#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// A picture in the world, centred on its object, 100 pixels per world unit at its authored size.
class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  int sortingOrder = 0;

  static void Fields(FieldList<SpriteRenderer>& f) {
    f.Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("sortingOrder", &SpriteRenderer::sortingOrder);
  }
};

inline constexpr float kPixelsPerUnit = 100.0f;

}  // namespace Brennik::Platform
