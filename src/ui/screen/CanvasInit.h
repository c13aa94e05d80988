#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Brennik::Scripts::UI::Screen {

// Chooses whether the canvas scales with the screen's width or height: a safe area wider than
// 9:16 would push a width-matched layout off the top and bottom, so it matches the height. Chosen
// when created and again whenever the safe area changes (a resized window, a turned phone).
class CanvasInit : public Platform::Component {
 public:
  void Awake() override;
  void Update() override { Refit(); }
  // 1 (match the height) for a safe area wider than 9:16, else 0 (match the width).
  static float MatchFor(float safeWidth, float safeHeight);

 private:
  void Refit();
  Platform::Vector2 lastSafeSize_{0, 0};
};

}  // namespace Brennik::Scripts::UI::Screen
