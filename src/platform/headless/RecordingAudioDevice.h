#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Brennik::Platform {

// Plays nothing and records every clip started, so tests and play scripts can check sounds.
// A voice counts as playing until its clip's length has passed on the clock (looping: until stopped).
class RecordingAudioDevice : public AudioDevice {
 public:
  struct PlayRecord {
    std::string clip;  // asset path, "audio/se/tap.ogg"
    double time;       // clock seconds when it started
    int voice;
    bool loop;
    float volume;
  };
  explicit RecordingAudioDevice(std::function<double()> clock) : clock_(std::move(clock)) {}

  int Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  const std::vector<std::string>* StartedClips() const override { return &started_; }

  const std::vector<PlayRecord>& plays() const { return plays_; }
  // How often a clip (by asset path) was started.
  int PlayCount(const std::string& clip) const;
  float VolumeOf(int voice) const;
  bool IsPaused(int voice) const;

 private:
  struct Voice {
    double length;
    bool loop;
    float volume;
    double startedAt;
    double pausedAt = -1;  // clock time when paused, or -1
    bool stopped = false;
  };
  std::function<double()> clock_;
  std::map<int, Voice> voices_;
  std::vector<PlayRecord> plays_;
  std::vector<std::string> started_;
  int nextVoice_ = 1;
};

}  // namespace Brennik::Platform
