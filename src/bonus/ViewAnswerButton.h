#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Omake {

// In the bonus menu: reveals every difference of the level and closes the menu.
class ViewAnswerButton : public Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::Omake
