/*
 * Finds the menu by a fixed climb of two levels, so moving the button within the hierarchy changes
 * what gets closed.
 */
#include "bonus/CloseOmakeMenuButton.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::Omake {
using namespace Platform;

void CloseOmakeMenuButton::OnButtonClick() {
  GameObject& menu = Panels::AncestorOf(*this, 2, "bonus menu two levels above it");
  Panels::HideAndDestroy(Panels::OwnTween(menu), menu);
}

}  // namespace Brennik::Scripts::UI::Title::Omake
