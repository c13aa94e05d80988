#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Omake {

// Closes the bonus menu (two levels above this button); the level stays as it is.
class CloseOmakeMenuButton : public Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::Omake
