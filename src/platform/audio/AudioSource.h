#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// An audio player: one voice for its own clip, and one-shots on voices it keeps track of, so that
// muting, pausing or stopping the source reaches its one-shots too. A muted source goes on playing
// silently. Changes of `volume` and `mute`, through the setters or the fields, reach the voices
// that are sounding (the fields at the next frame). Disabling or destroying the source stops it.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;

  static void Fields(FieldList<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip)
        .Add("loop", &AudioSource::loop)
        .Add("volume", &AudioSource::volume)
        .Add("mute", &AudioSource::mute);
  }

  // Plays the clip from its start; a paused clip goes on where it was paused instead.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // Whether its clip or one of its one-shots is sounding (not while paused).
  bool isPlaying() const;
  void SetMute(bool value);
  void SetVolume(float value);

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    int voice;
    float scale;
  };
  class AudioDevice* Device() const;
  float Loudness(float scale) const { return mute ? 0 : volume * scale; }
  // Pushes the current loudness to every voice and forgets one-shots that ended.
  void Refresh();
  void StopAll();
  int voice_ = 0;
  AudioClip voiceClip_;  // the clip voice_ was started with
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
  float appliedVolume_ = 1;
  bool appliedMute_ = false;
};

}  // namespace Brennik::Platform
