#include "platform/render/DrawListChange.h"

#include <algorithm>

namespace Brennik::Platform {

bool SameBackdrop(const DrawList& a, const DrawList& b) {
  return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight && a.clear == b.clear &&
         a.viewport == b.viewport && a.background == b.background && a.assetsRoot == b.assetsRoot;
}

std::size_t CommonPrefix(const DrawList& a, const DrawList& b) {
  if (!SameBackdrop(a, b)) return 0;
  const auto end = std::mismatch(a.items.begin(), a.items.end(), b.items.begin(), b.items.end());
  return static_cast<std::size_t>(end.first - a.items.begin());
}

double CoveredPixels(const Rect& r, const DrawList& list) {
  const double w = std::clamp(r.x + r.width, 0.0f, static_cast<float>(list.screenWidth)) - std::max(r.x, 0.0f);
  const double h = std::clamp(r.y + r.height, 0.0f, static_cast<float>(list.screenHeight)) - std::max(r.y, 0.0f);
  return w > 0 && h > 0 ? w * h : 0;
}

double ChangedPixels(const DrawList& before, const DrawList& after) {
  if (!SameBackdrop(before, after) || before.items.size() != after.items.size()) return -1;
  double pixels = 0;
  for (std::size_t i = 0; i < after.items.size(); ++i) {
    const DrawItem& a = before.items[i];
    const DrawItem& b = after.items[i];
    if (a == b) continue;
    // A turned item reaches beyond its rect: count a square on its diagonal.
    auto reach = [&](const DrawItem& item) {
      if (item.rotation == 0) return CoveredPixels(item.dst, after);
      const float d = std::max(item.dst.width, item.dst.height) * 1.5f;
      return CoveredPixels({item.dst.x - d / 2, item.dst.y - d / 2, item.dst.width + d, item.dst.height + d}, after);
    };
    pixels += reach(a) + reach(b);
  }
  return pixels;
}

}  // namespace Brennik::Platform
