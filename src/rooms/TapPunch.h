#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Scripts::Room {

// Gives a puzzle input a short punch of its scale on every tap, so the player sees that the tap
// was taken. Input stays open: the player may tap on while it plays.
class TapPunch : public Platform::Component {
 public:
  Platform::Vector3 _punch{0.18f, 0.18f, 0};
  float _duration = 0.25f;

  static void Fields(Platform::FieldList<TapPunch>& f) {
    f.Add("_punch", &TapPunch::_punch).Add("_duration", &TapPunch::_duration);
  }

  void Start() override;

 private:
  void Punch();

  Platform::Tween::Sequence punch_;
  Platform::Vector3 scale_{1, 1, 1};
};

}  // namespace Brennik::Scripts::Room
