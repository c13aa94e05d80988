/*
 * A click passes the key of the other-apps setting on; OpenStorePage looks up the address.
 */
#include "ui/menu/OtherAppButton.h"

#include "ui/menu/StorePages.h"

namespace Brennik::Scripts::UI::Title::Button {

void OtherAppButton::OnButtonClick() { UI::Menu::OpenStorePage(GetWorld(), UI::Menu::kOtherAppsUrlSetting); }

}  // namespace Brennik::Scripts::UI::Title::Button
