/*
 * Closes the menu that _menuCanvas refers to, not the button's own root, using the tween that
 * FirstChildTween finds for that menu.
 */
#include "ui/menu/CloseMenuButton.h"

#include "platform/core/Needs.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::Menu {
using namespace Platform;

void CloseMenuButton::OnButtonClick() {
  if (!_menuCanvas) Platform::ThrowNeeds(*this, "_menuCanvas is not set");
  GameObject& menu = *_menuCanvas;
  Panels::HideAndDestroy(Panels::FirstChildTween(menu), menu);
}

}  // namespace Brennik::Scripts::UI::MainGame::Menu
