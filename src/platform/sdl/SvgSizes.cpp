#include "platform/sdl/SvgSizes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Brennik::Platform::SvgSizes {
namespace {
int Side(float v) {
  // A hair under a whole number is that number: float sums of scaled sizes land just above.
  const float rounded = std::ceil(v - 1e-3f);
  return std::clamp(static_cast<int>(rounded), 1, kMaxSide);
}
}  // namespace

Vector2Int Exact(Vector2 drawn) { return {Side(drawn.x), Side(drawn.y)}; }

std::optional<Vector2Int> Reuse(const std::vector<Vector2Int>& cached, Vector2 drawn) {
  const Vector2Int want = Exact(drawn);
  std::optional<Vector2Int> best;
  for (const Vector2Int& c : cached) {
    if (c == want) return c;
    // Large enough on both sides, and not so large that shrinking it blurs.
    const bool fits =
        c.x >= want.x && c.y >= want.y && c.x <= Side(want.x * kHeadroom) && c.y <= Side(want.y * kHeadroom);
    if (fits && (!best || c.x * c.y < best->x * best->y)) best = c;
  }
  return best;
}

bool IsSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

Vector2Int Next(bool firstOfPicture, Vector2 drawn) {
  if (firstOfPicture) return Exact(drawn);
  return Exact({drawn.x * kGrowth, drawn.y * kGrowth});
}

}  // namespace Brennik::Platform::SvgSizes
