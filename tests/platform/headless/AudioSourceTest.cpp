/*
 * Exercises an audio source against a device that records each play, with time set by hand. Rig
 * wires device, world and source together; a test calls the source, then reads back the list of
 * plays and the state of a voice by its number. Calls such as Play and SetMute show on the device
 * at once, while a directly written volume and a destroyed object are checked after a Frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/headless/RecordingAudioDevice.h"

using namespace Brennik::Platform;

namespace {

// The length is in the same unit as the clock in Rig.
AudioClip Clip(const std::string& path, double length) {
  auto c = std::make_shared<AudioClipAsset>();
  c->path = path;
  c->length = length;
  return c;
}

// A source on a recording device with a clock the test moves.
struct Rig {
  double now = 0;
  // The clock reads now through this, so a Rig must stay where it was built; the device of a copy
  // would read the time of the old one.
  RecordingAudioDevice device{[this] { return now; }};
  // Declared after device so that it is destroyed first, while the pointer held in AudioOutput
  // still leads to a live device.
  World world;
  AudioSource* source = nullptr;

  Rig() {
    world.Service<AudioOutput>().device = &device;
    source = world.Spawn("Speaker")->AddComponent<AudioSource>();
  }
  // Runs one frame of 1/60 second through the steps of the world; it leaves now alone, so clips
  // age only when a test sets it.
  void Frame() {
    world.BeginFrame(1.0f / 60);
    world.RunStarts();
    world.RunUpdates();
    world.EndOfFrame();
  }
  // Needs at least one recorded play, since back() on an empty list is undefined.
  int LastVoice() const { return device.plays().back().voice; }
};

}  // namespace

TEST(AudioSource, PlaysItsClipUntilItsLengthHasPassed) {
  Rig r;
  r.source->clip = Clip("audio/bgm/title.ogg", 2);
  r.source->volume = 0.5f;
  r.source->Play();
  ASSERT_EQ(r.device.plays().size(), 1u);
  EXPECT_EQ(r.device.plays()[0].clip, "audio/bgm/title.ogg");
  EXPECT_FALSE(r.device.plays()[0].loop);
  EXPECT_FLOAT_EQ(r.device.plays()[0].volume, 0.5f);
  EXPECT_TRUE(r.source->isPlaying());
  // 2.5 is past the clip's length of 2, so the voice has run out.
  r.now = 2.5;
  EXPECT_FALSE(r.source->isPlaying());

  r.source->loop = true;
  r.source->Play();
  r.now = 100;
  EXPECT_TRUE(r.source->isPlaying());
  EXPECT_TRUE(r.device.plays().back().loop);
}

TEST(AudioSource, PlayRestartsPausedResumesStoppedStartsAgain) {
  Rig r;
  r.source->clip = Clip("audio/bgm/main.ogg", 10);
  r.source->Play();
  const int first = r.LastVoice();
  r.source->Play();  // playing: from the start, on a new voice
  EXPECT_EQ(r.device.plays().size(), 2u);
  EXPECT_FALSE(r.device.IsPlaying(first));

  const int second = r.LastVoice();
  r.source->Pause();
  EXPECT_TRUE(r.device.IsPaused(second));
  EXPECT_FALSE(r.source->isPlaying());
  r.source->Play();  // paused: goes on where it was
  // Still 2 plays: resuming goes on with the same voice instead of starting another.
  EXPECT_EQ(r.device.plays().size(), 2u);
  EXPECT_TRUE(r.device.IsPlaying(second));

  r.source->Stop();
  EXPECT_FALSE(r.source->isPlaying());
  r.source->Play();
  EXPECT_EQ(r.device.plays().size(), 3u);

  r.source->Pause();
  r.source->clip = Clip("audio/bgm/other.ogg", 10);
  r.source->Play();  // paused with another clip: the new clip starts
  EXPECT_EQ(r.device.plays().back().clip, "audio/bgm/other.ogg");
}

TEST(AudioSource, MuteAndVolumeReachItsOneShots) {
  Rig r;
  r.source->clip = Clip("audio/se/loop.ogg", 5);
  r.source->loop = true;
  r.source->Play();
  const int own = r.LastVoice();
  r.source->PlayOneShot(Clip("audio/se/tap.ogg", 1), 0.5f);
  const int shot = r.LastVoice();

  r.source->SetMute(true);
  EXPECT_FLOAT_EQ(r.device.VolumeOf(own), 0);
  EXPECT_FLOAT_EQ(r.device.VolumeOf(shot), 0);
  EXPECT_TRUE(r.device.IsPlaying(shot));  // muted goes on, silently
  r.source->PlayOneShot(Clip("audio/se/tap.ogg", 1));
  EXPECT_FLOAT_EQ(r.device.plays().back().volume, 0);  // a one-shot while muted is silent too

  r.source->SetMute(false);
  EXPECT_FLOAT_EQ(r.device.VolumeOf(own), 1);
  EXPECT_FLOAT_EQ(r.device.VolumeOf(shot), 0.5f);  // its own scale kept

  r.source->volume = 0.4f;  // the field written directly reaches the voices by the next frame
  r.Frame();
  EXPECT_FLOAT_EQ(r.device.VolumeOf(own), 0.4f);
  // Source volume times the one-shot's own scale: 0.4 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(r.device.VolumeOf(shot), 0.2f);
}

TEST(AudioSource, PauseAndStopReachItsOneShots) {
  Rig r;
  r.source->PlayOneShot(Clip("audio/se/a.ogg", 1));
  r.source->PlayOneShot(Clip("audio/se/b.ogg", 1));  // both sound, overlapping
  const int a = r.device.plays()[0].voice, b = r.device.plays()[1].voice;
  EXPECT_TRUE(r.device.IsPlaying(a));
  EXPECT_TRUE(r.device.IsPlaying(b));
  EXPECT_TRUE(r.source->isPlaying());  // its one-shots count

  r.source->Pause();
  EXPECT_TRUE(r.device.IsPaused(a));
  EXPECT_TRUE(r.device.IsPaused(b));
  r.now = 5;  // paused time does not use up the clips
  r.source->UnPause();
  // Paused at 0 with a length of 1, so the whole clip is left although now is 5.
  EXPECT_TRUE(r.device.IsPlaying(a));

  r.source->Stop();
  EXPECT_FALSE(r.device.IsPlaying(a));
  EXPECT_FALSE(r.device.IsPlaying(b));
  EXPECT_FALSE(r.source->isPlaying());
}

TEST(AudioSource, DestroyingOrDisablingTheSourceStopsIt) {
  Rig r;
  r.source->clip = Clip("audio/bgm/main.ogg", 10);
  r.source->Play();
  const int own = r.LastVoice();
  r.source->SetEnabled(false);
  EXPECT_FALSE(r.device.IsPlaying(own));

  r.source->SetEnabled(true);
  r.source->Play();
  r.source->PlayOneShot(Clip("audio/se/tap.ogg", 1));
  // Index 0 is the play from before the source was disabled, so the restarted clip is index 1; the
  // numbers are taken while the source still exists.
  const int mine = r.device.plays()[1].voice, shot = r.LastVoice();
  r.world.Destroy(r.source->gameObject());
  r.Frame();
  EXPECT_FALSE(r.device.IsPlaying(mine));
  EXPECT_FALSE(r.device.IsPlaying(shot));
}

TEST(AudioSource, NoClipOrNoDevicePlaysNothing) {
  Rig r;
  r.source->Play();
  r.source->PlayOneShot(nullptr);
  EXPECT_TRUE(r.device.plays().empty());
  EXPECT_FALSE(r.source->isPlaying());

  World silent;  // no audio output: sounds are dropped
  auto* s = silent.Spawn("Speaker")->AddComponent<AudioSource>();
  s->clip = Clip("audio/se/tap.ogg", 1);
  s->Play();
  s->PlayOneShot(s->clip);
  s->SetMute(true);
  EXPECT_FALSE(s->isPlaying());
}
