/*
 * A tap hides this button's root and destroys it afterwards.
 */
#include "ui/menu/CloseResetPanelButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

void CloseResetPanelButton::OnButtonClick() { Panels::HideAndDestroyRoot(*this); }

}  // namespace Brennik::Scripts::UI::MainGame::Menu
