/*
 * Keeps the books of a sound device without making a sound. Play stores a Voice, whose state the
 * other calls change, and also appends to two lists that later calls leave as they were. Whether a
 * voice still plays is worked out from the clock when asked, so nothing has to be updated each
 * frame.
 */
#include "platform/headless/RecordingAudioDevice.h"

namespace Brennik::Platform {

int RecordingAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  // Ids start at 1, so 0 stands for no voice, and nothing is recorded.
  if (!clip) return 0;
  const int id = nextVoice_++;
  const double now = clock_();
  voices_[id] = Voice{clip->length, loop, volume, now};
  plays_.push_back({clip->path, now, id, loop, volume});
  started_.push_back(clip->path);
  return id;
}

void RecordingAudioDevice::Stop(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

void RecordingAudioDevice::Pause(int voice) {
  auto it = voices_.find(voice);
  // A second Pause keeps the first pause time.
  if (it != voices_.end() && it->second.pausedAt < 0) it->second.pausedAt = clock_();
}

// Moves the start forward by the pause: started at 10, paused at 11 and resumed at 15, a voice now
// starts at 14.
void RecordingAudioDevice::Resume(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.pausedAt < 0) return;
  // The paused time does not count towards the clip's length.
  it->second.startedAt += clock_() - it->second.pausedAt;
  it->second.pausedAt = -1;
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const Voice& v = it->second;
  if (v.stopped || v.pausedAt >= 0) return false;
  return v.loop || clock_() - v.startedAt < v.length;
}

int RecordingAudioDevice::PlayCount(const std::string& clip) const {
  int n = 0;
  for (const auto& p : plays_) n += p.clip == clip;
  return n;
}

float RecordingAudioDevice::VolumeOf(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.volume;
}

bool RecordingAudioDevice::IsPaused(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.pausedAt >= 0;
}

}  // namespace Brennik::Platform
