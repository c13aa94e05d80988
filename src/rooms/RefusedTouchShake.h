#pragma once
#include "platform/core/Component.h"
#include "platform/core/Disposable.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/data/Codec.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Scripts::Room {

// Answers a touch that the room object on the same scene object refuses (a locked case, a shut
// door, a machine that wants a coin) with a short sound and a small sideways shake, so that no
// tap goes unanswered. A tap area without a picture of its own (a coin slot) shakes the picture
// it belongs to, named in _target.
class RefusedTouchShake : public Platform::Component {
 public:
  Platform::AudioClip _refusedClip;
  Platform::Ref<Platform::Transform> _target;  // unset: this object
  float _distance = 0.08f;                     // world units to each side
  float _duration = 0.28f;                     // seconds for the whole shake

  static void Fields(Platform::FieldList<RefusedTouchShake>& f) {
    f.Add("_refusedClip", &RefusedTouchShake::_refusedClip)
        .Add("_target", &RefusedTouchShake::_target)
        .Add("_distance", &RefusedTouchShake::_distance)
        .Add("_duration", &RefusedTouchShake::_duration);
  }

  void Start() override;
  void OnDestroy() override;

 private:
  void Shake();

  Platform::Transform& Target();

  Platform::Disposable subscription_;
  Platform::Tween::Sequence shake_;
  Platform::Vector3 home_{};
};

}  // namespace Brennik::Scripts::Room
