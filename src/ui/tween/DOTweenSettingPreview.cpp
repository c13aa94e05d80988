/*
 * Turns a click on this object into a show or hide request on the target.
 */
#include "ui/tween/DOTweenSettingPreview.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "state/EventTriggerExtension.h"

namespace Brennik::Scripts::UI::Tween {

void DOTweenSettingPreview::Start() {
  // Held weakly, so a click that arrives after this component is destroyed does nothing.
  Platform::Ref<DOTweenSettingPreview> self(this);
  State::EventTriggerExtension::AddEventListener(*gameObject(), Platform::EventTriggerType::PointerClick, [self] {
    if (!self) return;
    DOTweenSetting* target = self->_target.Get();
    // Checked at each click, since the target may be destroyed after Start.
    if (!target) throw std::runtime_error(Platform::NeedsMessage(*self, "_target is not set or was destroyed"));
    switch (self->_animType) {
      case AnimType::SHOW:
        target->StartShowingTweensButton();
        return;
      case AnimType::HIDE:
        target->StartHidingTweensButton();
        return;
    }
    // Reached only when _animType is neither SHOW nor HIDE.
    throw Platform::ArgumentOutOfRange("_animType", static_cast<long long>(self->_animType));
  });
}

}  // namespace Brennik::Scripts::UI::Tween
