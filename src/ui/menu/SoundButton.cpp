/*
 * Keeps the button's on/off flag, its picture and the two audio channels in step. Start takes over
 * a mute that is already in force, and later taps flip the flag and apply it to both channels.
 */
#include "ui/menu/SoundButton.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::MainGame::Menu {
using namespace Platform;

void SoundButton::Start() {
  ButtonBase::Start();
  auto* audio = Audio::AudioManager::Instance();
  if (!audio || !audio->IsMuted()) return;
  isOnSound = false;
  if (audioButtonImage) audioButtonImage->sprite = offSprite;
}

void SoundButton::SwitchAudioOnOff() {
  // Both requirements are checked before the flag flips, so a throw leaves flag, picture and sound
  // unchanged.
  if (!audioButtonImage) Platform::ThrowNeeds(*this, "audioButtonImage is not set");
  auto& audio = Require(Audio::AudioManager::Instance(), "AudioManager");
  isOnSound = !isOnSound;
  if (!isOnSound) {
    audioButtonImage->sprite = offSprite;
    audio.BGMMute();
    audio.SEMute();
  } else {
    audioButtonImage->sprite = onSprite;
    audio.BGMUnMute();
    audio.SEUnMute();
  }
}

}  // namespace Brennik::Scripts::UI::MainGame::Menu
