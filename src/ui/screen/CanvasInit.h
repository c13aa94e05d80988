#pragma once
#include "platform/core/Component.h"

namespace Brennik::Scripts::UI::Screen {

// Chooses once whether the canvas scales with the screen's width or height: a safe area wider
// than 9:16 would push a width-matched layout off the top and bottom, so it matches the height.
class CanvasInit : public Platform::Component {
 public:
  void Awake() override;
  // 1 (match the height) for a safe area wider than 9:16, else 0 (match the width).
  static float MatchFor(float safeWidth, float safeHeight);
};

}  // namespace Brennik::Scripts::UI::Screen
