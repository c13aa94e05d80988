#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Omake {

// Opens the bonus menu over the level, beside this button.
class OmakeMenuButton : public Buttons::ButtonBase {
 public:
  Platform::Template _omakeMenu;
  static void Fields(Platform::FieldList<OmakeMenuButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_omakeMenu", &OmakeMenuButton::_omakeMenu);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::Omake
