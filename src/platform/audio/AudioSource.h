#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// An audio player: one voice for its own clip, and one-shots on voices it keeps track of, so that
// muting or stopping the source reaches its one-shots too.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;

  static void Fields(FieldList<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip).Add("loop", &AudioSource::loop).Add("volume", &AudioSource::volume).Add("mute", &AudioSource::mute);
  }

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  bool isPlaying() const;
  // Applies changed volume and mute to the voices that are sounding.
  void SetMute(bool value);
  void SetVolume(float value);

  void OnDestroy() override;

 private:
  class AudioDevice* Device() const;
  void Refresh();
  int voice_ = 0;
  std::vector<int> oneShots_;
};

}  // namespace Brennik::Platform
