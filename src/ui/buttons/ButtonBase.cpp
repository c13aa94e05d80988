/*
 * Turns a pointer click into feedback and then into the subclass's action. Start puts two
 * listeners on the object's click trigger, OnTap for the sound and the animation, then
 * OnButtonClick for the action. While the punch runs, the object's instance ID is held as a lock
 * in the input manager, until the tween completes or the component is destroyed.
 */
#include "ui/buttons/ButtonBase.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/tween/Sequence.h"
#include "state/EventTriggerExtension.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::UI::Buttons {

int ButtonBase::LockID() const { return gameObject()->GetInstanceID(); }

void ButtonBase::Start() {
  // Held weakly: the entries live on the object's trigger, which may outlive this component.
  Platform::Ref<ButtonBase> self(this);
  auto& object = *gameObject();
  State::EventTriggerExtension::AddEventListener(object, Platform::EventTriggerType::PointerClick, [self] {
    if (self) self->OnTap();
  });
  State::EventTriggerExtension::AddEventListener(object, Platform::EventTriggerType::PointerClick, [self] {
    if (self) self->OnButtonClick();
  });
}

void ButtonBase::OnDestroy() {
  // The punch dies with the object before it completes: release its lock here.
  RemoveLockID();
}

void ButtonBase::OnTap() {
  if (auto* audio = Audio::AudioManager::Instance()) audio->SEPlayOneShot(targetClip);
  switch (_defaultAnimType) {
    case ButtonDefaultAnimType::NONE:
      return;
    case ButtonDefaultAnimType::PUNCH1:
      PunchAnim1();
      return;
  }
  throw Platform::ArgumentOutOfRange("_defaultAnimType", static_cast<long long>(_defaultAnimType));
}

void ButtonBase::PunchAnim1() {
  RegisterLockID();
  Platform::Ref<ButtonBase> self(this);
  Platform::Tween::NewSequence(GetWorld())
      .Append(Platform::Tween::DOPunchScale(*transform(), {-0.1f, 0.2f, 0}, 0.3f, 12, 1))
      .SetLink(*gameObject())
      .OnComplete([self] {
        if (self) self->RemoveLockID();
      });
}

void ButtonBase::RegisterLockID() {
  // A missing input manager is tolerated: the punch then runs without a lock.
  if (auto* input = State::InputManager::Instance()) input->AddLockID(LockID());
}

// Also runs on the destruction of a button that never punched, so the ID passed on may never have
// been added.
void ButtonBase::RemoveLockID() {
  if (auto* input = State::InputManager::Registered()) input->RemoveLockID(LockID());
}

}  // namespace Brennik::Scripts::UI::Buttons
