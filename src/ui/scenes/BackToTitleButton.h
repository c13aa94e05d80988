#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Clear {

// The clear scene's way back to the title, behind the loading canvas.
class BackToTitleButton : public Buttons::ButtonBase {
 public:
  Platform::Template _loadingCanvasPrefab;
  static void Fields(Platform::FieldList<BackToTitleButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_loadingCanvasPrefab", &BackToTitleButton::_loadingCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Clear
