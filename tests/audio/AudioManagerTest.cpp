/*
 * Plays music and effects through AudioManager and checks what reached a recording audio device,
 * along with the players' clips and the log. Fixture loads the AudioA scene and then takes the
 * manager from Instance(), so the scene has to come first. A test calls the manager and reads back
 * what was started through Played() or Last(). A voice number kept from Last() lets later lines
 * ask whether that same sound still plays, is paused or is silent. Where a sound has to run on or
 * end, the test calls Wait on the harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/RegisterAudio.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "state/RegisterState.h"
#include "support/Harness.h"

namespace Brennik::Scripts::Audio {
namespace {

using Brennik::Testing::Harness;

// Shared by Fixture and by the last test, which builds a harness from it without loading a scene.
Harness::Options Options() {
  Harness::Options o;
  o.assets = MOOCAFE_FIXTURES_DIR "/gamecore";
  o.registerComponents = [](Platform::ComponentRegistry& r) {
    RegisterStateComponents(r);
    RegisterAudioComponents(r);
  };
  return o;
}

struct Fixture {
  Harness h{Options()};
  AudioManager* audio = nullptr;
  Fixture() {
    h.LoadScene("AudioA");
    audio = AudioManager::Instance();
  }
  // Returns the clip paths in the order they were started, with repeats kept, so comparing the
  // whole list also proves that nothing else was played.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& p : const_cast<Harness&>(h).audio().plays()) out.push_back(p.clip);
    return out;
  }
  // back() needs at least one recorded play, so call this only after a sound has started.
  const Platform::RecordingAudioDevice::PlayRecord& Last() { return h.audio().plays().back(); }
  Platform::AudioClip Clip(const std::string& path) { return h.world().Service<Platform::Assets>().LoadClip(path); }
};

TEST(AudioManagerTest, MusicByNameOrClipReplacesTheMusicClipAndPlaysIt) {
  Fixture f;
  f.audio->BGMLoadAndPlay("title");
  EXPECT_EQ(f.Played(), std::vector<std::string>{"audio/bgm/title.ogg"});
  EXPECT_TRUE(f.Last().loop);  // looping is the player's editor setting
  EXPECT_TRUE(f.audio->IsPlayBGM());
  EXPECT_EQ(f.audio->BGMSource->clip->path, "audio/bgm/title.ogg");

  f.audio->BGMLoadAndPlay(f.Clip("audio/bgm/cafe.ogg"));
  EXPECT_EQ(f.Played(), (std::vector<std::string>{"audio/bgm/title.ogg", "audio/bgm/cafe.ogg"}));
  EXPECT_FALSE(f.h.audio().IsPlaying(f.h.audio().plays()[0].voice));  // the old music stopped
}

TEST(AudioManagerTest, NamesThatFindNoClipPlayNothing) {
  for (const std::string name : {"missing", "../../../etc/passwd", "/etc/passwd", ""}) {
    SCOPED_TRACE(name);
    // A new fixture for each name keeps the log and the players' clips of one name from affecting
    // the next; the single PlayOneShot line expected below depends on that.
    Fixture f;
    f.audio->BGMLoadAndPlay(name);
    EXPECT_EQ(f.audio->BGMSource->clip, nullptr);
    EXPECT_FALSE(f.audio->IsPlayBGM());
    f.audio->SEOverPlay(name);
    EXPECT_EQ(f.audio->SESource->clip, nullptr);
    f.audio->SEPlayOneShot(name);
    EXPECT_TRUE(f.Played().empty());
    EXPECT_EQ(f.h.log().Count("PlayOneShot"), 1);  // the name variant logs before it loads
  }
}

TEST(AudioManagerTest, PauseAndPlayGoOnWhereTheMusicStoppedAndStopStartsItAgain) {
  Fixture f;
  f.audio->BGMLoadAndPlay("title");
  // The voice number is how the test tells resuming from restarting: a resumed clip keeps its
  // voice, a restarted one gets a new entry in plays().
  const int voice = f.Last().voice;
  f.h.Wait(0.5);
  f.audio->BGMPause();
  EXPECT_TRUE(f.h.audio().IsPaused(voice));
  EXPECT_FALSE(f.audio->IsPlayBGM());
  f.audio->BGMPlay();
  EXPECT_EQ(f.h.audio().plays().size(), 1u);  // the same voice goes on
  EXPECT_TRUE(f.audio->IsPlayBGM());
  f.audio->BGMPause();
  f.audio->BGMUnPause();
  EXPECT_TRUE(f.h.audio().IsPlaying(voice));
  // The two BGMPause calls and the one BGMPlay call account for these counts; BGMLoadAndPlay and
  // BGMUnPause add to neither.
  EXPECT_EQ(f.h.log().Count("BGMPause"), 2);
  EXPECT_EQ(f.h.log().Count("BGMPlay"), 1);

  f.audio->BGMStop();
  EXPECT_FALSE(f.audio->IsPlayBGM());
  f.audio->BGMPlay();
  ASSERT_EQ(f.h.audio().plays().size(), 2u);  // from the beginning, on a new voice
  EXPECT_NE(f.Last().voice, voice);
}

TEST(AudioManagerTest, OneShotsOverlapAndANoneClipPlaysAndLogsNothing) {
  Fixture f;
  const auto clip = f.Clip("audio/se/long.wav");
  f.audio->SEPlayOneShot(clip);
  f.audio->SEPlayOneShot(clip);
  ASSERT_EQ(f.Played(), (std::vector<std::string>{"audio/se/long.wav", "audio/se/long.wav"}));
  EXPECT_TRUE(f.h.audio().IsPlaying(f.h.audio().plays()[0].voice));
  EXPECT_TRUE(f.h.audio().IsPlaying(f.h.audio().plays()[1].voice));
  EXPECT_EQ(f.h.log().Count("PlayOneShot"), 2);
  EXPECT_EQ(f.audio->SESource->clip, nullptr);  // one-shots leave the player's clip alone

  // The log is cleared so that the emptiness check below covers just the three calls with an empty
  // clip.
  f.h.log().Clear();
  f.audio->SEPlayOneShot(Platform::AudioClip{});
  f.audio->SEPlay(Platform::AudioClip{});
  f.audio->SEOverPlay(Platform::AudioClip{});
  // Still the two overlapping one-shots from above.
  EXPECT_EQ(f.h.audio().plays().size(), 2u);
  EXPECT_TRUE(f.h.log().lines().empty());

  f.audio->SEPlayOneShot("other");
  EXPECT_EQ(f.Played().back(), "audio/se/other.ogg");
}

TEST(AudioManagerTest, SEPlayWaitsForTheEffectsPlayerWhileSEOverPlayCutsIn) {
  Fixture f;
  f.audio->SEPlay("long");
  f.audio->SEPlay("other");  // still playing: nothing
  f.audio->SEPlay(f.Clip("audio/se/other.ogg"));
  EXPECT_EQ(f.Played(), std::vector<std::string>{"audio/se/long.wav"});
  // Kept before the next effect starts, because Last() will then describe the new sound and not
  // the one being cut off.
  const int first = f.Last().voice;

  f.audio->SEOverPlay("other");
  EXPECT_EQ(f.Played().back(), "audio/se/other.ogg");
  EXPECT_FALSE(f.h.audio().IsPlaying(first));
  f.audio->SEOverPlay(f.Clip("audio/se/tap.ogg"));
  EXPECT_EQ(f.Played().back(), "audio/se/tap.ogg");

  // Without this wait the effects player would still be busy with tap.ogg, and SEPlay would be
  // dropped as it was above.
  f.h.Wait(0.5);  // tap.ogg is 0.1 s long
  f.audio->SEPlay("long");
  EXPECT_EQ(f.Played().back(), "audio/se/long.wav");
  f.audio->SEStop();
  EXPECT_FALSE(f.audio->SESource->isPlaying());
}

// Muting changes volume and not playback, and each player has its own mute. The music voice and
// the one-shot voice are therefore followed separately: muting music must leave the effect
// audible, and muting effects must reach a one-shot that is already sounding as well as one
// started afterwards.
TEST(AudioManagerTest, MuteSilencesEachPlayerAndItsOneShotsAndUnmuteRestores) {
  Fixture f;
  f.audio->BGMLoadAndPlay("title");
  const int music = f.Last().voice;
  f.audio->SEPlayOneShot(f.Clip("audio/se/long.wav"));
  const int effect = f.Last().voice;

  f.audio->BGMMute();
  EXPECT_EQ(f.h.audio().VolumeOf(music), 0.0f);
  EXPECT_TRUE(f.h.audio().IsPlaying(music));  // muted music plays on silently
  EXPECT_GT(f.h.audio().VolumeOf(effect), 0.0f);
  f.audio->SEMute();
  EXPECT_EQ(f.h.audio().VolumeOf(effect), 0.0f);
  f.audio->SEPlayOneShot(f.Clip("audio/se/tap.ogg"));
  EXPECT_EQ(f.Last().volume, 0.0f);

  f.audio->BGMUnMute();
  f.audio->SEUnMute();
  EXPECT_GT(f.h.audio().VolumeOf(music), 0.0f);
  EXPECT_GT(f.h.audio().VolumeOf(effect), 0.0f);
}

TEST(AudioManagerTest, TheFirstManagerStaysAcrossScenesAndItsMuteCarriesOver) {
  Fixture f;
  auto* first = f.audio;
  first->BGMLoadAndPlay("title");
  first->BGMMute();
  first->SEMute();
  f.h.LoadScene("AudioB");
  f.h.Step();
  EXPECT_EQ(AudioManager::Instance(), first);
  EXPECT_EQ(f.h.world().FindAll("AudioManager").size(), 1u);
  // Finding an object of the second scene proves that the change took place, so the surviving
  // manager is not just the result of a load that did nothing.
  EXPECT_NE(f.h.world().Find("OnlyInB"), nullptr);
  EXPECT_TRUE(first->IsPlayBGM());  // the music plays on through the change

  first->BGMLoadAndPlay("cafe");
  EXPECT_EQ(f.Last().clip, "audio/bgm/cafe.ogg");
  EXPECT_EQ(f.Last().volume, 0.0f);  // the new scene's music starts muted
  first->SEPlayOneShot("tap");
  EXPECT_EQ(f.Last().volume, 0.0f);
}

TEST(AudioManagerTest, AMissingPlayerIsAClearError) {
  // No scene is loaded, so the manager spawned here has no player assigned to BGMSource. The first
  // use has to throw, and the error text has to name the field.
  Harness h(Options());
  auto* audio = h.world().Spawn("AudioManager")->AddComponent<AudioManager>();
  try {
    audio->BGMPlay();
    ADD_FAILURE() << "no error";
  } catch (const Platform::MissingReference& e) {
    EXPECT_NE(std::string(e.what()).find("BGMSource"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Brennik::Scripts::Audio
