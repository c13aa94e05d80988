#pragma once
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Button {

// Opens the store's page of the maker's other apps (the setting store.otherAppsUrl).
class OtherAppButton : public Buttons::ButtonBase {
 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::Button
