#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Tool {

// Opens the tutorial again from the tool panel; the canvas shows itself.
class HelpButton : public Buttons::ButtonBase {
 public:
  Platform::Template _howToPrefab;
  static void Fields(Platform::FieldList<HelpButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_howToPrefab", &HelpButton::_howToPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Tool
