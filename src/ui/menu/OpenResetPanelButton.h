/*
 * Ties the button to its panel template, which the click handler copies when it runs.
 */
#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// Opens the reset confirmation panel, which shows itself.
class OpenResetPanelButton : public Buttons::ButtonBase {
 public:
  Platform::Template _resetPanelPrefab;
  static void Fields(Platform::FieldList<OpenResetPanelButton>& f) {
    ButtonBase::Fields(f);
    // Same spelling as in OnButtonClick, so the error for an empty field names this entry.
    f.Add("_resetPanelPrefab", &OpenResetPanelButton::_resetPanelPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
