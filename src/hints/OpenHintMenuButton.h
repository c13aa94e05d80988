#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::Hint {

// Opens the hint menu: a fresh copy of the template each time.
class OpenHintMenuButton : public UI::Buttons::ButtonBase {
 public:
  Platform::Template _hintMenuCanvasPrefab;

  static void Fields(Platform::FieldList<OpenHintMenuButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_hintMenuCanvasPrefab", &OpenHintMenuButton::_hintMenuCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::Hint
