/*
 * A tap creates the menu and at once starts the showing tweens that FirstChildTween finds for it.
 */
#include "ui/menu/OpenMenuButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::Tool {

void OpenMenuButton::OnButtonClick() {
  Panels::FirstChildTween(Panels::Create(*this, _menuCanvasPrefab, "_menuCanvasPrefab")).StartShowingTweens();
}

}  // namespace Brennik::Scripts::UI::MainGame::Tool
