/*
 * Declares a button that carries the template of the credits panel. Its field list takes in the
 * base button's sound and animation fields first, then adds the template.
 */
#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// Opens the credits panel, which shows itself.
class OpenCreditButton : public Buttons::ButtonBase {
 public:
  Platform::Template _creditCanvasPrefab;
  static void Fields(Platform::FieldList<OpenCreditButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_creditCanvasPrefab", &OpenCreditButton::_creditCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
