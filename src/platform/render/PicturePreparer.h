#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Brennik::Platform {

// A picture that may be drawn soon, at the size in pixels it would be drawn.
struct PictureRequest {
  std::filesystem::path file;  // as the drawing backend opens it: the assets folder / sprite
  std::string sprite;          // the asset path, for messages
  Vector2 drawn;
  friend bool operator==(const PictureRequest&, const PictureRequest&) = default;
};

// What a drawing backend offers to make pictures ready before they are drawn.
class PicturePreparer {
 public:
  virtual ~PicturePreparer() = default;
  // The pictures that may be drawn next, most wanted first; replaces the last list. Rasters are
  // made for them ahead of drawing, off the frame; pictures an earlier list named and this one
  // does not may be dropped once no frame draws them.
  virtual void Want(std::vector<PictureRequest> pictures) = 0;
};

}  // namespace Brennik::Platform
