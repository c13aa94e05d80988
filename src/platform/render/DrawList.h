#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Text.h"

namespace Brennik::Platform {
class World;

// The edges of a sliced Sprite in the picture's own units, and the screen pixels one unit takes:
// the edges are drawn at that size, the middle stretched over the rest of dst. Off when unit is 0.
struct DrawSlice {
  float left = 0, top = 0, right = 0, bottom = 0;
  float unit = 0;
  bool on() const { return unit > 0; }
  friend bool operator==(const DrawSlice&, const DrawSlice&) = default;
};

// What one frame shows, in screen pixels with the origin at the top left, back to front.
struct DrawItem {
  enum class Kind { Sprite, Fill, Text };
  Kind kind = Kind::Fill;
  std::string sprite;         // asset path, for Sprite
  Rect dst;                   // where it goes, before rotation
  float rotation = 0;         // degrees, clockwise on screen, about `pivot`
  Vector2 pivot{0.5f, 0.5f};  // fraction of dst, from its top left
  bool flipX = false;         // mirrored left to right inside dst (a negative scale), before rotation
  bool clipped = false;       // a world item: drawn only inside the camera viewport
  Color color{1, 1, 1, 1};    // tint and opacity, group alpha included
  std::string text;           // UTF-8, for Text
  // For Text: the size in pixels the text is laid out at, and the element's own scale on top of
  // it. The text is wrapped in dst / scale at fontSize, then magnified by scale, so a text that
  // pulses keeps its line breaks.
  float fontSize = 0;
  float scale = 1;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  DrawSlice slice;  // for a sliced Sprite
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct DrawList {
  int screenWidth = 0;
  int screenHeight = 0;
  Color clear{0, 0, 0, 1};  // outside the camera viewport (letterbox)
  Rect viewport;            // the camera's pixels, filled with its background
  Color background{0, 0, 0, 1};
  std::string assetsRoot;  // the folder sprite paths are relative to (empty: the backend's own)
  std::vector<DrawItem> items;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

// World sprites by sorting order (then hierarchy order), then canvases by sort order with their
// elements in hierarchy order. Only active objects and enabled components draw.
DrawList BuildDrawList(const World& world);

}  // namespace Brennik::Platform
