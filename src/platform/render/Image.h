#pragma once
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// Simple: the picture stretched over the rect. Sliced: its edges, `border` wide, keep their size
// and shape and only the part between them stretches (a panel or dialog of any size).
enum class ImageType { Simple, Sliced };
inline constexpr EnumEntry<ImageType> kImageTypeMembers[] = {{ImageType::Simple, "Simple"},
                                                             {ImageType::Sliced, "Sliced"}};
constexpr std::span<const EnumEntry<ImageType>> EnumMembers(ImageType) { return kImageTypeMembers; }

// The edges of a sliced picture, in its own units (the SVG's width and height, one to a unit of
// the canvas's reference resolution).
struct ImageBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  friend bool operator==(const ImageBorder&, const ImageBorder&) = default;
  static void Fields(FieldList<ImageBorder>& f) {
    f.Add("left", &ImageBorder::left)
        .Add("bottom", &ImageBorder::bottom)
        .Add("right", &ImageBorder::right)
        .Add("top", &ImageBorder::top);
  }
};

// A UI picture filling its rect; without a sprite it is a plain colour rectangle.
class Image : public Component {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  ImageType imageType = ImageType::Simple;
  ImageBorder border;
  static void Fields(FieldList<Image>& f) {
    f.Add("sprite", &Image::sprite)
        .Add("color", &Image::color)
        .Add("raycastTarget", &Image::raycastTarget)
        .Add("imageType", &Image::imageType)
        .Add("border", &Image::border);
  }
};

}  // namespace Brennik::Platform
