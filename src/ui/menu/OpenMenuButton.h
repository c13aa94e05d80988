#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Tool {

// Opens the in-game menu and starts its show (the menu template keeps its automatic show off).
class OpenMenuButton : public Buttons::ButtonBase {
 public:
  Platform::Template _menuCanvasPrefab;
  static void Fields(Platform::FieldList<OpenMenuButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_menuCanvasPrefab", &OpenMenuButton::_menuCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Tool
