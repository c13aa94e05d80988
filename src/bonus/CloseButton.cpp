/*
 * Forwards the click to Panels::HideAndDestroyRoot, with this button as the starting point.
 */
#include "bonus/CloseButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::ExplainForOmake {

void CloseButton::OnButtonClick() { Panels::HideAndDestroyRoot(*this); }

}  // namespace Brennik::Scripts::UI::Title::ExplainForOmake
