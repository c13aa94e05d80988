#pragma once
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Ads {

// The close button of the failed-to-get-ad and network-error dialogs: hides the dialog's panel,
// then destroys the whole dialog.
class CloseLoadingAdFailed : public UI::Buttons::ButtonBase {
 public:
  Platform::Ref<UI::Tween::DOTweenSetting> deleteTargetDOTweenSetting;

  static void Fields(Platform::FieldList<CloseLoadingAdFailed>& f) {
    ButtonBase::Fields(f);
    f.Add("deleteTargetDOTweenSetting", &CloseLoadingAdFailed::deleteTargetDOTweenSetting);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::Ads
