#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Button {

// The title's bonus button: the explanation when the bonus is unlocked, else the offer to unlock it by a video.
class OmakeButton : public Buttons::ButtonBase {
 public:
  Platform::Template _explainForOmakeCanvasPrefab;
  Platform::Template _adForOmakeCanvasPrefab;
  static void Fields(Platform::FieldList<OmakeButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_explainForOmakeCanvasPrefab", &OmakeButton::_explainForOmakeCanvasPrefab);
    f.Add("_adForOmakeCanvasPrefab", &OmakeButton::_adForOmakeCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::Button
