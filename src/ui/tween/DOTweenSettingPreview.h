#pragma once
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::UI::Tween {

// The preview buttons of DOTweenSetting, offered in a scene: a tap on this object starts showing
// or hiding the target with no callback. Put it after a ButtonBase on the same object to get the
// click sound and punch first.
class DOTweenSettingPreview : public Platform::Component {
 public:
  Platform::Ref<DOTweenSetting> _target;
  AnimType _animType = AnimType::SHOW;

  static void Fields(Platform::FieldList<DOTweenSettingPreview>& f) {
    f.Add("_target", &DOTweenSettingPreview::_target).Add("_animType", &DOTweenSettingPreview::_animType);
  }

  void Start() override;
};

}  // namespace Brennik::Scripts::UI::Tween
