#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::AdForOmake {

// Declines the video: closes the ad canvas.
class DontWatchAd : public Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::AdForOmake
