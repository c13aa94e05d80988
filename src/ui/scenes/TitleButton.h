#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// The menu's way back to the title: saves the progress, then leaves behind the loading canvas.
class TitleButton : public Buttons::ButtonBase {
 public:
  Platform::Template loadingCanvasPrefab;
  static void Fields(Platform::FieldList<TitleButton>& f) {
    ButtonBase::Fields(f);
    f.Add("loadingCanvasPrefab", &TitleButton::loadingCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
