#include "rooms/TapPunch.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "state/EventTriggerExtension.h"

namespace Brennik::Scripts::Room {

void TapPunch::Start() {
  scale_ = transform()->localScale;
  Platform::Ref<TapPunch> self(this);
  State::EventTriggerExtension::AddEventListener(*gameObject(), Platform::EventTriggerType::PointerClick, [self] {
    if (self) self->Punch();
  });
}

void TapPunch::Punch() {
  // Quick taps restart the punch from the object's own size, so it never grows or shrinks.
  punch_.Kill();
  transform()->localScale = scale_;
  punch_ = Platform::Tween::NewSequence(GetWorld())
               .Append(Platform::Tween::DOPunchScale(*transform(), _punch, _duration, 8, 1))
               .SetLink(*gameObject());
}

}  // namespace Brennik::Scripts::Room
