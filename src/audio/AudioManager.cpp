#include "audio/AudioManager.h"

#include "platform/core/Debug.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "platform/data/DataError.h"

namespace Brennik::Scripts::Audio {
namespace {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::Debug;

constexpr const char* kBgmFolder = "Audio/BGM/";
constexpr const char* kSeFolder = "Audio/SE/";

// The players are editor data the manager cannot work without: a missing one is a clear error.
AudioSource& Player(const Platform::Ref<AudioSource>& source, const char* field, const AudioManager& owner) {
  if (AudioSource* s = source.Get()) return *s;
  Platform::ThrowNeeds(owner, std::string(field) + " is not set or was destroyed");
}

}  // namespace

void AudioManager::Awake() { SetPersistentSingleton(); }

AudioClip AudioManager::LoadClip(const std::string& folder, const std::string& name) {
  // "Audio/BGM/x" and "Audio/SE/x" are the asset folders audio/bgm and audio/se. As a load by
  // name, any of our clip formats will do: OGG first, then WAV.
  const std::string dir = folder == kBgmFolder ? "audio/bgm/" : "audio/se/";
  Platform::World* world = Platform::World::Current();
  if (!world || name.empty()) return nullptr;
  auto& assets = world->Service<Platform::Assets>();
  for (const char* extension : {".ogg", ".wav"}) {
    const std::string path = dir + name + extension;
    // A name that escapes the assets folder or names no clip yields none, as a missing asset does.
    if (!assets.Exists(path)) continue;
    try {
      return assets.LoadClip(path);
    } catch (const Platform::DataError&) {
      return nullptr;
    }
  }
  return nullptr;
}

void AudioManager::BGMLoadAndPlay(const std::string& bgmName) { BGMLoadAndPlay(LoadClip(kBgmFolder, bgmName)); }

void AudioManager::BGMLoadAndPlay(const AudioClip& bgmClip) {
  auto& bgm = Player(BGMSource, "BGMSource", *this);
  bgm.clip = bgmClip;
  bgm.Play();
}

void AudioManager::BGMPlay() {
  Debug::Log("BGMPlay");
  Player(BGMSource, "BGMSource", *this).Play();
}

void AudioManager::BGMStop() { Player(BGMSource, "BGMSource", *this).Stop(); }

void AudioManager::BGMPause() {
  Debug::Log("BGMPause");
  Player(BGMSource, "BGMSource", *this).Pause();
}

void AudioManager::BGMUnPause() { Player(BGMSource, "BGMSource", *this).UnPause(); }

void AudioManager::BGMMute() { Player(BGMSource, "BGMSource", *this).SetMute(true); }

void AudioManager::BGMUnMute() { Player(BGMSource, "BGMSource", *this).SetMute(false); }

bool AudioManager::IsPlayBGM() const { return Player(BGMSource, "BGMSource", *this).isPlaying(); }

void AudioManager::SEPlay(const std::string& seName) {
  auto& se = Player(SESource, "SESource", *this);
  if (se.isPlaying()) return;
  se.clip = LoadClip(kSeFolder, seName);
  se.Play();
}

void AudioManager::SEOverPlay(const std::string& seName) {
  auto& se = Player(SESource, "SESource", *this);
  se.clip = LoadClip(kSeFolder, seName);
  se.Play();
}

void AudioManager::SEPlayOneShot(const std::string& seName) {
  Debug::Log("PlayOneShot");
  // A missing clip passes none to the player, which plays nothing.
  Player(SESource, "SESource", *this).PlayOneShot(LoadClip(kSeFolder, seName));
}

void AudioManager::SEPlay(const AudioClip& clip) {
  if (!clip) return;
  auto& se = Player(SESource, "SESource", *this);
  if (se.isPlaying()) return;
  se.clip = clip;
  se.Play();
}

void AudioManager::SEOverPlay(const AudioClip& clip) {
  if (!clip) return;
  auto& se = Player(SESource, "SESource", *this);
  se.clip = clip;
  se.Play();
}

void AudioManager::SEPlayOneShot(const AudioClip& clip) {
  if (!clip) return;
  Debug::Log("PlayOneShot");
  Player(SESource, "SESource", *this).PlayOneShot(clip);
}

void AudioManager::SEMute() { Player(SESource, "SESource", *this).SetMute(true); }

void AudioManager::SEUnMute() { Player(SESource, "SESource", *this).SetMute(false); }

bool AudioManager::IsMuted() const { return (BGMSource && BGMSource->mute) || (SESource && SESource->mute); }

void AudioManager::SEStop() { Player(SESource, "SESource", *this).Stop(); }

}  // namespace Brennik::Scripts::Audio
