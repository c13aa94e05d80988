/*
 * A click passes the key of the review setting on; OpenStorePage looks up the address.
 */
#include "ui/menu/ReviewButton.h"

#include "ui/menu/StorePages.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

void ReviewButton::OnButtonClick() { UI::Menu::OpenStorePage(GetWorld(), UI::Menu::kReviewUrlSetting); }

}  // namespace Brennik::Scripts::UI::MainGame::Menu
