#pragma once
#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::Room {

// Shows the object's sprite (the pressed image) while a finger is down on it, and plays a sound
// on every press, whatever the states.
class PushableButton : public Platform::Component {
 public:
  Platform::AudioClip pushedAudioClip;

  static void Fields(Platform::FieldList<PushableButton>& f) {
    f.Add("pushedAudioClip", &PushableButton::pushedAudioClip);
  }

  void Start() override;

 private:
  void SetPushedImage();
  void RemovePushedImage();
};

}  // namespace Brennik::Scripts::Room
