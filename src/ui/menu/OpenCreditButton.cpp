/*
 * A tap creates the credits panel from its template; no show is started here.
 */
#include "ui/menu/OpenCreditButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

void OpenCreditButton::OnButtonClick() { Panels::Create(*this, _creditCanvasPrefab, "_creditCanvasPrefab"); }

}  // namespace Brennik::Scripts::UI::MainGame::Menu
