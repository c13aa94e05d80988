#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Text.h"

namespace Brennik::Platform {
class World;

// What one frame shows, in screen pixels with the origin at the top left, back to front.
struct DrawItem {
  enum class Kind { Sprite, Fill, Text };
  Kind kind = Kind::Fill;
  std::string sprite;  // asset path, for Sprite
  Rect dst;            // where it goes, before rotation
  float rotation = 0;  // degrees, clockwise on screen, about `pivot`
  Vector2 pivot{0.5f, 0.5f};  // fraction of dst, from its top left
  Color color{1, 1, 1, 1};    // tint and opacity, group alpha included
  std::string text;           // UTF-8, for Text
  float fontSize = 0;         // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

struct DrawList {
  int screenWidth = 0;
  int screenHeight = 0;
  Color clear{0, 0, 0, 1};  // outside the camera viewport (letterbox)
  Rect viewport;            // the camera's pixels, filled with its background
  Color background{0, 0, 0, 1};
  std::vector<DrawItem> items;
};

// World sprites by sorting order (then hierarchy order), then canvases by sort order with their
// elements in hierarchy order.
DrawList BuildDrawList(const World& world);

}  // namespace Brennik::Platform
