#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::ExplainForOmake {

// Closes the bonus explanation canvas (not the hint panel's close button).
class CloseButton : public Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::ExplainForOmake
