/*
 * Subscribes to the refusal signal of the ObjectBase beside it and answers each signal with a
 * sound and a four-part tween. Start stores the resting position before it subscribes, because
 * every shake is built around that position.
 */
#include "rooms/RefusedTouchShake.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "rooms/ObjectBase.h"

namespace Brennik::Scripts::Room {

void RefusedTouchShake::Start() {
  auto* object = GetComponent<ObjectBase>();
  if (!object) Platform::ThrowNeeds(*this, "needs an ObjectBase on the same object");
  // Read once, at rest. A position read during a shake would be off centre and would become the
  // new resting place.
  home_ = Target().localPosition;
  Platform::Ref<RefusedTouchShake> self(this);
  subscription_ = object->OnRefuseTouch().Subscribe([self] {
    if (self) self->Shake();
  });
}

void RefusedTouchShake::OnDestroy() { subscription_.Dispose(); }

Platform::Transform& RefusedTouchShake::Target() { return _target ? *_target.Get() : *transform(); }

void RefusedTouchShake::Shake() {
  // A missing audio manager costs the sound but not the shake.
  if (auto* audio = Audio::AudioManager::Instance()) audio->SEPlayOneShot(_refusedClip);
  // A tap during a shake starts it again from the object's own place, so it never drifts.
  shake_.Kill();
  auto& t = Target();
  t.localPosition = home_;
  // Four equal parts: 0.28 s gives 0.07 s each. With home x at 1 and a distance of 0.08, x goes to
  // 1.08, 0.92, 1.04 and back to 1.
  const float step = _duration / 4;
  const Platform::Vector3 right{home_.x + _distance, home_.y, home_.z};
  const Platform::Vector3 left{home_.x - _distance, home_.y, home_.z};
  const Platform::Vector3 back{home_.x + _distance / 2, home_.y, home_.z};
  shake_ = Platform::Tween::NewSequence(GetWorld())
               .Append(Platform::Tween::DOLocalMove(t, right, step))
               .Append(Platform::Tween::DOLocalMove(t, left, step))
               .Append(Platform::Tween::DOLocalMove(t, back, step))
               .Append(Platform::Tween::DOLocalMove(t, home_, step))
               .SetLink(*t.gameObject());
}

}  // namespace Brennik::Scripts::Room
