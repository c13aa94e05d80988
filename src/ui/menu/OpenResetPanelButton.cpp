/*
 * A click puts a copy of the panel template at the top of the scene.
 */
#include "ui/menu/OpenResetPanelButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

void OpenResetPanelButton::OnButtonClick() { Panels::Create(*this, _resetPanelPrefab, "_resetPanelPrefab"); }

}  // namespace Brennik::Scripts::UI::MainGame::Menu
