#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::Hint {

// Hides the pop-up this button sits in (its root's first child animates), then destroys the root.
void HideAndDestroyRoot(Platform::GameObject& from);

// Closes the hint menu.
class CloseHintMenuButton : public UI::Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::Hint
