/*
 * A tap creates the tutorial from its template; no show is started here.
 */
#include "ui/howto/HelpButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::Tool {

void HelpButton::OnButtonClick() { Panels::Create(*this, _howToPrefab, "_howToPrefab"); }

}  // namespace Brennik::Scripts::UI::MainGame::Tool
