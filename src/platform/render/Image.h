#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// A UI picture filling its rect; without a sprite it is a plain colour rectangle.
class Image : public Component {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  static void Fields(FieldList<Image>& f) {
    f.Add("sprite", &Image::sprite).Add("color", &Image::color).Add("raycastTarget", &Image::raycastTarget);
  }
};

}  // namespace Brennik::Platform
