#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// Hides the open menu canvas and destroys it once hidden.
class CloseMenuButton : public Buttons::ButtonBase {
 public:
  Platform::Ref<Platform::GameObject> _menuCanvas;
  static void Fields(Platform::FieldList<CloseMenuButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_menuCanvas", &CloseMenuButton::_menuCanvas);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
