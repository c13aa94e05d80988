/*
 * A tap hides the root this button sits under, then destroys it.
 */
#include "ui/menu/CloseCreditPanelButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

void CloseCreditPanelButton::OnButtonClick() { Panels::HideAndDestroyRoot(*this); }

}  // namespace Brennik::Scripts::UI::MainGame::Menu
