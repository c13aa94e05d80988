#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::HowTo {

// Advances the tutorial canvas it belongs to (the HowToCanvas on its root).
class OkButton : public Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::HowTo
