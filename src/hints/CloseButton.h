#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::Hint {

// Closes the hint or answer panel.
class CloseButton : public UI::Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::Hint
