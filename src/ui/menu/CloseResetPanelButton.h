#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// Hides the panel it sits in and destroys the panel, itself included, once hidden.
class CloseResetPanelButton : public Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
