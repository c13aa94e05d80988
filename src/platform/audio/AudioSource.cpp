/*
 * Drives the voices of one audio source: a voice for its clip and a list of one-shot voices, with
 * 0 meaning that no clip voice is held. Each operation first asks for the world's device, and
 * without one nothing sounds. Volume and mute are remembered as last applied, so the per-frame
 * Update can notice direct field writes and push them through Refresh.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"

namespace Brennik::Platform {

// Null when the source has no object, the world has no AudioOutput, or that output has no device
// set.
AudioDevice* AudioSource::Device() const {
  if (!gameObject()) return nullptr;
  auto* out = GetWorld().FindService<AudioOutput>();
  return out ? out->device : nullptr;
}

void AudioSource::Play() {
  AudioDevice* device = Device();
  if (!device) return;
  // Resuming needs the same clip as the voice was started with; if the field was changed during
  // the pause, the old voice is stopped and the new clip starts from its beginning.
  if (voice_ && paused_ && voiceClip_ == clip) {
    UnPause();
    return;
  }
  if (voice_) device->Stop(voice_);
  voice_ = 0;
  voiceClip_ = clip;
  paused_ = false;
  if (!clip) return;
  voice_ = device->Play(clip, loop, Loudness(1));
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::Pause() {
  AudioDevice* device = Device();
  if (!device || paused_) return;
  // Set even when nothing is sounding, since PlayOneShot reads it for voices started later.
  paused_ = true;
  if (voice_) device->Pause(voice_);
  for (auto& s : oneShots_) device->Pause(s.voice);
}

void AudioSource::UnPause() {
  AudioDevice* device = Device();
  if (!device || !paused_) return;
  paused_ = false;
  if (voice_) device->Resume(voice_);
  for (auto& s : oneShots_) device->Resume(s.voice);
  // Has to follow the resumes: with paused_ cleared, Refresh drops one-shots that read as not
  // playing, which a still paused voice would.
  Refresh();
}

void AudioSource::Stop() {
  StopAll();
  paused_ = false;
}

// The ids are forgotten even without a device, so no stale voice is addressed later.
void AudioSource::StopAll() {
  AudioDevice* device = Device();
  if (device) {
    if (voice_) device->Stop(voice_);
    for (auto& s : oneShots_) device->Stop(s.voice);
  }
  voice_ = 0;
  voiceClip_ = nullptr;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  AudioDevice* device = Device();
  if (!device || !oneShot) return;
  // Prunes ended one-shots before adding another, so the list does not grow with every sound of a
  // running source.
  Refresh();
  // The scale multiplies the source volume: 0.5 with a scale of 0.5 plays at 0.25, and a muted
  // source starts it at 0.
  const int v = device->Play(oneShot, false, Loudness(volumeScale));
  // A one-shot started while the source is paused waits with it.
  if (paused_) device->Pause(v);
  if (v) oneShots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
  const AudioDevice* device = Device();
  if (!device) return false;
  if (voice_ && device->IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return device->IsPlaying(s.voice); });
}

void AudioSource::SetMute(bool value) {
  mute = value;
  Refresh();
}

void AudioSource::SetVolume(float value) {
  volume = value;
  Refresh();
}

void AudioSource::Refresh() {
  AudioDevice* device = Device();
  if (!device) return;
  appliedVolume_ = volume;
  appliedMute_ = mute;
  if (voice_) device->SetVolume(voice_, Loudness(1));
  // While paused a one-shot's voice reads as not playing, so only a running source prunes.
  if (!paused_) std::erase_if(oneShots_, [&](const OneShot& s) { return !device->IsPlaying(s.voice); });
  // Each one-shot keeps its own scale, so a new source volume preserves their relative loudness.
  for (auto& s : oneShots_) device->SetVolume(s.voice, Loudness(s.scale));
}

void AudioSource::Update() {
  if (volume != appliedVolume_ || mute != appliedMute_) Refresh();
}

// Stopping drops the voices instead of pausing them, so enabling the source again does not bring
// the sound back by itself.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Brennik::Platform
