#pragma once
#include <string>
#include <vector>

#include "platform/data/Assets.h"

namespace Brennik::Platform {
class World;

// The sound output: voices play clips. The SDL backend mixes them; the headless one records them.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a clip on a new voice and returns its id (never 0).
  virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;  // false once stopped, ended or while paused
  // The clips asked for so far, in order, by asset path, where the device keeps them (play
  // scripts check them); null where it does not.
  virtual const std::vector<std::string>* StartedClips() const { return nullptr; }
};

// The world's way to its audio device (set by the app; without one, sounds are dropped).
struct AudioOutput {
  explicit AudioOutput(World&) {}
  AudioDevice* device = nullptr;
};

}  // namespace Brennik::Platform
