#include "platform/sdl/SvgSizes.h"

#include <algorithm>
#include <cmath>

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

Vector2Int Next(bool firstOfPicture, Vector2 drawn) {
  if (firstOfPicture) return Exact(drawn);
  // Half the headroom above: the next frames of a growth reuse it, and it still serves a shrink.
  const float grow = 1 + (kHeadroom - 1) / 2;
  return Exact({drawn.x * grow, drawn.y * grow});
}

}  // namespace Brennik::Platform::SvgSizes
