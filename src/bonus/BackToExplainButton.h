#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Omake {

// Leaves a level for the explanation; the level goes once the explanation has appeared.
class BackToExplainButton : public Buttons::ButtonBase {
 public:
  Platform::Template _explainForOmakeCanvasPrefab;
  static void Fields(Platform::FieldList<BackToExplainButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_explainForOmakeCanvasPrefab", &BackToExplainButton::_explainForOmakeCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::Omake
