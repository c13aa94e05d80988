/*
 * Letterboxes the camera to the target aspect. Awake fits it once, and Refresh, run from Update,
 * fits it again when the screen size differs from the stored one.
 */
#include "ui/screen/CameraInit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Brennik::Scripts::UI::Screen {
using namespace Platform;

Rect CameraInit::FitViewport(float width, float height, int screenWidth, int screenHeight) {
  const float target = width / height;
  const float screen = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float scale = screen / target;
  // For 9:16, a 1080x2400 screen gives 0.45 / 0.5625 = 0.8: full width, height 0.8, y 0.1. A
  // 900x1200 screen gives 1.333: full height, width 0.75, x 0.125.
  if (scale < 1) return Rect{0, (1 - scale) * 0.5f, 1, scale};
  return Rect{(1 - 1 / scale) * 0.5f, 0, 1 / scale, 1};
}

void CameraInit::Awake() { calcAspect(x_aspect, y_aspect); }

void CameraInit::calcAspect(float width, float height) {
  const auto& screen = GetWorld().Service<Platform::Screen>();
  // A minimised window reports no pixels; fitting it would leave a viewport of NaNs.
  if (screen.width <= 0 || screen.height <= 0) return;
  auto* camera = GetComponent<Camera>();
  if (!camera) Platform::ThrowNeeds(*this, "needs a Camera on the same object");
  camera->rect = FitViewport(width, height, screen.width, screen.height);
}

void CameraInit::Refresh() {
  const auto& screen = GetWorld().Service<Platform::Screen>();
  if (screen.width == lastScreenSize.x && screen.height == lastScreenSize.y) return;
  // A size of 0x0 is stored too, so returning from it to the former size counts as a change and
  // fits again.
  lastScreenSize = {screen.width, screen.height};
  calcAspect(x_aspect, y_aspect);
}

}  // namespace Brennik::Scripts::UI::Screen
