#pragma once
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "platform/render/Image.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// The sound switch: one tap mutes music and effects, the next unmutes them; the picture shows
// the state. Not saved: a run starts with sound on, and a switch made while the players are muted
// starts off, so its first tap unmutes.
class SoundButton : public Buttons::ButtonBase {
 public:
  Platform::Ref<Platform::Image> audioButtonImage;
  Platform::Sprite onSprite;
  Platform::Sprite offSprite;
  bool isOnSound = true;

  static void Fields(Platform::FieldList<SoundButton>& f) {
    ButtonBase::Fields(f);
    f.Add("audioButtonImage", &SoundButton::audioButtonImage)
        .Add("onSprite", &SoundButton::onSprite)
        .Add("offSprite", &SoundButton::offSprite);
  }

  void SwitchAudioOnOff();
  void Start() override;

 protected:
  void OnButtonClick() override { SwitchAudioOnOff(); }
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
