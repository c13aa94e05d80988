/*
 * Opens the menu template under the button's own parent, passing null when the button has no
 * parent.
 */
#include "bonus/OmakeMenuButton.h"

#include "platform/core/GameObject.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::Omake {

void OmakeMenuButton::OnButtonClick() {
  auto* parent = gameObject()->parent();
  Panels::Create(*this, _omakeMenu, "_omakeMenu", parent ? parent->transform() : nullptr);
}

}  // namespace Brennik::Scripts::UI::Title::Omake
