#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::Screen {

// Keeps the camera's viewport on the largest rectangle of the target aspect centred on the
// screen, with bars above and below or at the sides, and re-fits it when the screen changes.
class CameraInit : public Platform::Component {
 public:
  float x_aspect = 9;
  float y_aspect = 16;
  Platform::Vector2Int lastScreenSize{0, 0};

  static void Fields(Platform::FieldList<CameraInit>& f) {
    f.Add("x_aspect", &CameraInit::x_aspect).Add("y_aspect", &CameraInit::y_aspect);
  }

  void Awake() override;
  void Update() override { Refresh(); }

  // The viewport (normalised, origin bottom left) that fits width:height into a screen.
  static Platform::Rect FitViewport(float width, float height, int screenWidth, int screenHeight);

 private:
  void calcAspect(float width, float height);
  void Refresh();
};

}  // namespace Brennik::Scripts::UI::Screen
