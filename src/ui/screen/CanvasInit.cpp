/*
 * Sets the canvas scaler's match value from the shape of the safe area, skipping sizes it has
 * already handled.
 */
#include "ui/screen/CanvasInit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"

namespace Brennik::Scripts::UI::Screen {
using namespace Platform;

namespace {
constexpr float kPortraitRatio = 0.5625f;  // 9:16
}

// A 1200x1600 area gives 0.75 and so 1; 1080x2400 gives 0.45 and so 0. Exactly 9:16 also gives 0.
float CanvasInit::MatchFor(float safeWidth, float safeHeight) {
  return safeWidth / safeHeight > kPortraitRatio ? 1.0f : 0.0f;
}

void CanvasInit::Awake() {
  if (!GetComponent<CanvasScaler>()) Platform::ThrowNeeds(*this, "needs a CanvasScaler on the same object");
  Refit();
}

void CanvasInit::Refit() {
  const auto& safe = GetWorld().Service<Platform::Screen>().safeArea;
  const Vector2 size{safe.width, safe.height};
  // Empty sizes are rejected before the division in MatchFor and are not remembered, so the last
  // match value stays.
  if (size == lastSafeSize_ || size.x <= 0 || size.y <= 0) return;
  lastSafeSize_ = size;
  if (auto* scaler = GetComponent<CanvasScaler>()) scaler->matchWidthOrHeight = MatchFor(size.x, size.y);
}

}  // namespace Brennik::Scripts::UI::Screen
