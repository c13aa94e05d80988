#include "platform/sdl/MixerAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Debug.h"

namespace Brennik::Platform {
namespace {

constexpr int kFirstChannels = 16;

bool OpenAudio() { return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0; }

}  // namespace

// SDL's dummy driver in place of the system's one that opened no device, under the same subsystem
// count: the mixer then runs on time, unheard. The count itself is left to the main thread.
MixerAudioDevice::Opened MixerAudioDevice::OpenDummy() {
  SDL_AudioQuit();
  return SDL_AudioInit("dummy") == 0 && OpenAudio() ? Opened::Device : Opened::None;
}

namespace {
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool IsMusic(const AudioClip& clip) { return clip->path.rfind("audio/bgm/", 0) == 0; }

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {
  Mix_Init(MIX_INIT_OGG);
  const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (subsystem && OpenAudio()) {
    opened_ = Opened::Device;
    Finished("");
    return;
  }
  Debug::LogWarning(std::string("no sound device (") + SDL_GetError() + "): sounds play silently");
  if (!subsystem) {
    // No driver started at all (an unknown one was named): the subsystem starts on the dummy one.
    // The mixer would otherwise start it again itself, with the same driver, and fail.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool dummy = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (dummy && OpenAudio()) {
      opened_ = Opened::Device;
    } else if (dummy) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Finished(Mix_GetError());
    return;
  }
  // A driver started but opened no device. Quitting it can be slow (see the class comment), so
  // the change to the dummy driver is made on a thread; the subsystem counts, not safe to change
  // from another thread, stay with this one.
  opener_ = std::thread([this] {
    openerResult_ = OpenDummy();
    if (openerResult_ == Opened::None) openerError_ = Mix_GetError();  // SDL's errors are per thread
    openerDone_.store(true, std::memory_order_release);
  });
}

void MixerAudioDevice::Finished(const std::string& error) {
  open_ = opened_ != Opened::None;
  if (!open_) {
    Debug::LogError("cannot open the audio mixer: " + error);
    waiting_.clear();
    return;
  }
  channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  // In the order they were asked for, so the last tune asked for is the one that plays.
  for (const Waiting& w : std::exchange(waiting_, {})) {
    Start(w.clip, w.loop, w.volume, w.voice);
    if (w.paused) Pause(w.voice);
  }
}

void MixerAudioDevice::Update() {
  if (!opener_.joinable() || !openerDone_.load(std::memory_order_acquire)) return;
  opener_.join();
  opened_ = openerResult_;
  if (opened_ == Opened::None) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Finished(openerError_);
}

MixerAudioDevice::Waiting* MixerAudioDevice::WaitingVoice(int voice) {
  for (auto& w : waiting_)
    if (w.voice == voice) return &w;
  return nullptr;
}

MixerAudioDevice::~MixerAudioDevice() {
  if (opener_.joinable()) {
    opener_.join();
    opened_ = openerResult_;
    open_ = opened_ != Opened::None;
    if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (open_) {
    Mix_HaltMusic();
    music_.clear();
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
  if (auto it = chunks_.find(clip->path); it != chunks_.end()) return it->second.get();
  if (failed_.count(clip->path)) return nullptr;
  const std::filesystem::path file = root_ / clip->path;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    failed_.insert(clip->path);
    Debug::LogError("cannot play sound " + clip->path + " (" + file.string() + "): " + Mix_GetError());
    return nullptr;
  }
  chunks_[clip->path].reset(chunk);
  return chunk;
}

Mix_Music* MixerAudioDevice::Music(const AudioClip& clip) {
  if (auto it = music_.find(clip->path); it != music_.end()) return it->second.get();
  if (failed_.count(clip->path)) return nullptr;
  const std::filesystem::path file = root_ / clip->path;
  Mix_Music* music = Mix_LoadMUS(file.string().c_str());
  if (!music) {
    failed_.insert(clip->path);
    Debug::LogError("cannot play music " + clip->path + " (" + file.string() + "): " + Mix_GetError());
    return nullptr;
  }
  music_[clip->path].reset(music);
  return music;
}

int MixerAudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume, int voice) {
  Mix_Music* music = Music(clip);
  if (!music) return voice;
  Mix_VolumeMusic(MixVolume(volume));
  if (Mix_PlayMusic(music, loop ? -1 : 1) < 0) return voice;
  musicVoice_ = voice;  // the stream is this voice's now; the last one has ended
  musicPaused_ = false;
  return voice;
}

int MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  if (!clip) return 0;
  const int voice = nextVoice_++;
  if (keepStarted_) started_.push_back(clip->path);
  if (opener_.joinable()) {
    // One tune at a time, as when open: a tune asked for later ends the one waiting.
    if (IsMusic(clip))
      waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return IsMusic(w.clip); }),
                     waiting_.end());
    waiting_.push_back({voice, clip, loop, volume});
    return voice;
  }
  return Start(clip, loop, volume, voice);
}

int MixerAudioDevice::Start(const AudioClip& clip, bool loop, float volume, int voice) {
  if (!open_) return voice;
  if (IsMusic(clip)) return PlayMusic(clip, loop, volume, voice);
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return voice;  // a voice that never sounds
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
    channel = Mix_GroupAvailable(-1);
  }
  if (channel < 0) return voice;
  // The volume first, so the start is not heard at the channel's previous volume.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return voice;
  if (const int old = channelVoice_[static_cast<std::size_t>(channel)]) {
    channels_.erase(old);
    paused_.erase(old);
  }
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  channels_[voice] = channel;
  return voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
  auto it = channels_.find(voice);
  if (it == channels_.end()) return -1;
  return channelVoice_[static_cast<std::size_t>(it->second)] == voice ? it->second : -1;
}

void MixerAudioDevice::Stop(int voice) {
  if (opener_.joinable()) {
    waiting_.erase(
        std::remove_if(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.voice == voice; }),
        waiting_.end());
    return;
  }
  if (voice != 0 && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    return;
  }
  if (const int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
  }
  channels_.erase(voice);
  paused_.erase(voice);
}

void MixerAudioDevice::Pause(int voice) {
  if (opener_.joinable()) {
    if (auto* w = WaitingVoice(voice)) w->paused = true;
    return;
  }
  if (voice != 0 && voice == musicVoice_) {
    Mix_PauseMusic();
    musicPaused_ = true;
    return;
  }
  if (const int ch = ChannelOf(voice); ch >= 0) {
    Mix_Pause(ch);
    paused_.insert(voice);
  }
}

void MixerAudioDevice::Resume(int voice) {
  if (opener_.joinable()) {
    if (auto* w = WaitingVoice(voice)) w->paused = false;
    return;
  }
  if (voice != 0 && voice == musicVoice_) {
    Mix_ResumeMusic();
    musicPaused_ = false;
    return;
  }
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
  paused_.erase(voice);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
  if (opener_.joinable()) {
    if (auto* w = WaitingVoice(voice)) w->volume = volume;
    return;
  }
  if (voice != 0 && voice == musicVoice_) {
    Mix_VolumeMusic(MixVolume(volume));
    return;
  }
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool MixerAudioDevice::IsPlaying(int voice) const {
  if (opener_.joinable()) {
    for (const auto& w : waiting_)
      if (w.voice == voice) return !w.paused;
    return false;
  }
  if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() && !musicPaused_;
  const int ch = ChannelOf(voice);
  // The pause is our own record: the mixer marks a channel paused by its tick count, which reads
  // as not paused in the first millisecond after SDL starts.
  return ch >= 0 && Mix_Playing(ch) && !paused_.count(voice);
}

}  // namespace Brennik::Platform
