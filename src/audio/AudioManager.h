#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "state/Singleton.h"

namespace Brennik::Scripts::Audio {

// Music and sound effects through two audio players. Lives for the whole run, so its mute
// settings carry over scene changes; nothing of it is saved.
class AudioManager : public State::Singleton<AudioManager> {
 public:
  Platform::Ref<Platform::AudioSource> BGMSource;
  Platform::Ref<Platform::AudioSource> SESource;

  static void Fields(Platform::FieldList<AudioManager>& f) {
    f.Add("BGMSource", &AudioManager::BGMSource).Add("SESource", &AudioManager::SESource);
  }

  static AudioManager* Instance() { return State::Singleton<AudioManager>::Instance(); }

  // By name: "Audio/BGM/<name>" is assets/audio/bgm/<name>.ogg (or .wav); a missing clip plays nothing.
  void BGMLoadAndPlay(const std::string& bgmName);
  void BGMLoadAndPlay(const Platform::AudioClip& bgmClip);
  void BGMPlay();
  void BGMStop();
  void BGMPause();
  void BGMUnPause();
  void BGMMute();
  void BGMUnMute();
  bool IsPlayBGM() const;

  // By name: "Audio/SE/<name>" is assets/audio/se/<name>.ogg (or .wav).
  void SEPlay(const std::string& seName);
  void SEOverPlay(const std::string& seName);
  void SEPlayOneShot(const std::string& seName);
  // A clip that is none plays nothing (and the one-shot logs nothing).
  void SEPlay(const Platform::AudioClip& clip);
  void SEOverPlay(const Platform::AudioClip& clip);
  void SEPlayOneShot(const Platform::AudioClip& clip);
  void SEMute();
  void SEUnMute();
  void SEStop();
  // Whether music or effects are muted now (the sound switch shows it when it is created).
  bool IsMuted() const;

  void Awake() override;

  // The clip of a name under "Audio/BGM/" or "Audio/SE/", or none when there is no such asset.
  static Platform::AudioClip LoadClip(const std::string& folder, const std::string& name);
};

}  // namespace Brennik::Scripts::Audio
