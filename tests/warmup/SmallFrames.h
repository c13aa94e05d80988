#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/render/DrawList.h"

// Hand-made frames of a 270x480 screen for the picture-cache tests, and a sample of the pixels a
// headless backend shows (every third pixel each way) to compare two ways of drawing them.
namespace Brennik::Testing {

inline Platform::DrawItem Sprite(const std::string& sprite, Platform::Rect dst, float rotation = 0) {
  Platform::DrawItem item;
  item.kind = Platform::DrawItem::Kind::Sprite;
  item.sprite = sprite;
  item.dst = dst;
  item.rotation = rotation;
  return item;
}

inline Platform::DrawList Frame(std::vector<Platform::DrawItem> items) {
  Platform::DrawList list;
  list.screenWidth = 270;
  list.screenHeight = 480;
  list.viewport = {0, 0, 270, 480};
  list.background = {0.2f, 0.3f, 0.4f, 1};
  list.items = std::move(items);
  return list;
}

inline std::vector<std::array<std::uint8_t, 4>> Pixels(Platform::HeadlessBackend& b) {
  std::vector<std::array<std::uint8_t, 4>> out;
  for (int y = 0; y < 480; y += 3)
    for (int x = 0; x < 270; x += 3) out.push_back(b.PixelAt(x, y));
  return out;
}

}  // namespace Brennik::Testing
