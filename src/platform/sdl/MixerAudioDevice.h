#pragma once
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Brennik::Platform {

// Sound through SDL2_mixer: OGG and WAV clips decoded once and kept; each voice is a mixer
// channel (more channels are made when all are busy). Background music (clips under audio/bgm/)
// is streamed from its file instead, so starting it costs no decoding; one plays at a time, and
// a new one takes over from the last. Where no sound device opens, SDL's dummy driver is used,
// so the game runs the same, silently. Changing to it is slow (SDL's ALSA driver takes about
// 100 ms to quit, waiting for its device watcher), so it is done on a thread of its own; what is
// played meanwhile waits for it and starts once the mixer is open.
class MixerAudioDevice : public AudioDevice {
 public:
  explicit MixerAudioDevice(std::filesystem::path assetsRoot);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  int Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  const std::vector<std::string>* StartedClips() const override { return keepStarted_ ? &started_ : nullptr; }
  // From now on the clips asked for are kept, for a play script to check (not otherwise: a long
  // session would only grow the list).
  void KeepStartedClips() { keepStarted_ = true; }

  void SetAssetsRoot(std::filesystem::path root) { root_ = std::move(root); }
  // Whether the mixer is open (false while it is still opening, and when it could not be).
  bool open() const { return open_; }
  bool opening() const { return opener_.joinable(); }
  // Once a frame: finishes opening when the mixer is ready and starts what waited for it (only
  // here, so the mixer opens between frames, never inside one).
  void Update();

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };
  enum class Opened { None, Device };
  // A play asked for before the mixer was open.
  struct Waiting {
    int voice;
    AudioClip clip;
    bool loop;
    float volume;
    bool paused = false;
  };
  static Opened OpenDummy();
  void Finished(const std::string& error);
  Waiting* WaitingVoice(int voice);
  int Start(const AudioClip& clip, bool loop, float volume, int voice);
  Mix_Chunk* Chunk(const AudioClip& clip);
  Mix_Music* Music(const AudioClip& clip);
  int PlayMusic(const AudioClip& clip, bool loop, float volume, int voice);
  // The channel a voice still owns, or -1 once it ended and the channel went to another voice.
  int ChannelOf(int voice) const;

  std::filesystem::path root_;
  Opened opened_ = Opened::None;
  bool open_ = false;
  int nextVoice_ = 1;
  std::map<int, int> channels_;    // voice -> channel
  std::vector<int> channelVoice_;  // channel -> the voice last started on it
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> music_;
  bool keepStarted_ = false;
  std::vector<std::string> started_;
  int musicVoice_ = 0;  // the voice the music stream belongs to, 0 when none
  bool musicPaused_ = false;
  std::set<int> paused_;
  std::set<std::string> failed_;
  std::thread opener_;
  std::atomic<bool> openerDone_{false};
  Opened openerResult_ = Opened::None;  // these two written by the opener before openerDone_
  std::string openerError_;
  std::vector<Waiting> waiting_;
};

}  // namespace Brennik::Platform
