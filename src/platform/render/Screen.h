#pragma once
#include "platform/core/Math.h"

namespace Brennik::Platform {
class World;

// The screen as the backend reports it each frame, in pixels; the safe area is the part not
// covered by notches and rounded corners (origin at the bottom left, as the engine reports it).
struct Screen {
  explicit Screen(World&) {}
  Screen() = default;
  int width = 540;
  int height = 960;
  Rect safeArea{0, 0, 540, 960};
};

}  // namespace Brennik::Platform
