#include "ui/screen/CanvasInit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"

namespace Brennik::Scripts::UI::Screen {
using namespace Platform;

namespace {
constexpr float kPortraitRatio = 0.5625f;  // 9:16
}

float CanvasInit::MatchFor(float safeWidth, float safeHeight) {
  return safeWidth / safeHeight > kPortraitRatio ? 1.0f : 0.0f;
}

void CanvasInit::Awake() {
  auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler)
    throw MissingReference("CanvasInit on \"" + gameObject()->Path() + "\" needs a CanvasScaler on the same object");
  const auto& safe = GetWorld().Service<Platform::Screen>().safeArea;
  scaler->matchWidthOrHeight = MatchFor(safe.width, safe.height);
}

}  // namespace Brennik::Scripts::UI::Screen
