#pragma once
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Ads {

// The close button of the tracking-consent dialog; this build gives it nothing to do beyond the
// button's own click effects.
class CloseAttDialog : public UI::Buttons::ButtonBase {
 public:
  Platform::Ref<UI::Tween::DOTweenSetting> _doTweenSetting;

  static void Fields(Platform::FieldList<CloseAttDialog>& f) {
    ButtonBase::Fields(f);
    f.Add("_doTweenSetting", &CloseAttDialog::_doTweenSetting);
  }
};

}  // namespace Brennik::Scripts::Ads
