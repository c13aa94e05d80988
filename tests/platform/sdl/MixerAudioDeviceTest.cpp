#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "platform/sdl/MixerAudioDevice.h"
#include "support/LogCapture.h"

using namespace Brennik::Platform;

namespace {

// A folder with a short WAV of silence, removed after the test.
class Sounds {
 public:
  Sounds() : root_(std::filesystem::temp_directory_path() / ("moocafe-mixer-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(root_ / "audio/se");
    WriteWav(root_ / "audio/se/short.wav", 0.15);
    std::filesystem::create_directories(root_ / "audio/bgm");
    WriteWav(root_ / "audio/bgm/tune.wav", 0.15);
    WriteWav(root_ / "audio/bgm/other.wav", 0.15);
    // The mixer runs on SDL's dummy driver: no sound card is needed, and time passes as it plays.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~Sounds() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& root() const { return root_; }

 private:
  static void WriteWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
  }
  std::filesystem::path root_;
};

AudioClip Clip(const std::string& path) {
  auto c = std::make_shared<AudioClipAsset>();
  c->path = path;
  return c;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

TEST(MixerAudioDevice, VoicesPlayPauseResumeStopAndEnd) {
  Sounds sounds;
  MixerAudioDevice mixer(sounds.root());
  ASSERT_TRUE(mixer.open());
  const AudioClip clip = Clip("audio/se/short.wav");
  // SDL_mixer marks a pause with SDL's tick count, which is still 0 in the first millisecond.
  Sleep(0.01);

  const int voice = mixer.Play(clip, false, 1);
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Pause(voice);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  Sleep(0.3);  // longer than the clip: paused time does not count
  mixer.Resume(voice);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Stop(voice);
  EXPECT_FALSE(mixer.IsPlaying(voice));

  const int once = mixer.Play(clip, false, 0.5f);
  const int looping = mixer.Play(clip, true, 0.5f);
  Sleep(0.6);
  EXPECT_FALSE(mixer.IsPlaying(once));  // it ended
  EXPECT_TRUE(mixer.IsPlaying(looping));
  mixer.Stop(looping);
}

TEST(MixerAudioDevice, MoreVoicesThanChannelsAllSound) {
  Sounds sounds;
  MixerAudioDevice mixer(sounds.root());
  ASSERT_TRUE(mixer.open());
  std::vector<int> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(mixer.Play(Clip("audio/se/short.wav"), true, 1));
  for (int v : voices) EXPECT_TRUE(mixer.IsPlaying(v)) << "voice " << v;
  // Stopping one leaves the others, and a voice whose channel went to a new one stays ended.
  mixer.Stop(voices[3]);
  const int next = mixer.Play(Clip("audio/se/short.wav"), true, 1);
  EXPECT_TRUE(mixer.IsPlaying(next));
  EXPECT_FALSE(mixer.IsPlaying(voices[3]));
  EXPECT_TRUE(mixer.IsPlaying(voices[4]));
}

TEST(MixerAudioDevice, AMissingClipIsReportedOnceAndNeverSounds) {
  Sounds sounds;
  Brennik::Testing::LogCapture log;
  MixerAudioDevice mixer(sounds.root());
  const int a = mixer.Play(Clip("audio/se/missing.ogg"), false, 1);
  const int b = mixer.Play(Clip("audio/se/missing.ogg"), false, 1);
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_FALSE(mixer.IsPlaying(a));
  EXPECT_EQ(log.Count("audio/se/missing.ogg"), 1);
  EXPECT_EQ(mixer.Play(nullptr, false, 1), 0);
}

// Music is streamed, one tune at a time; it answers to the same voice calls as a sound.
TEST(MixerAudioDevice, MusicStreamsOneTuneAtATimeBesideTheSounds) {
  Sounds sounds;
  Brennik::Testing::LogCapture log;
  MixerAudioDevice mixer(sounds.root());
  ASSERT_TRUE(mixer.open());
  Sleep(0.01);

  const int tune = mixer.Play(Clip("audio/bgm/tune.wav"), true, 0.8f);
  const int sound = mixer.Play(Clip("audio/se/short.wav"), true, 1);
  EXPECT_TRUE(mixer.IsPlaying(tune));
  EXPECT_TRUE(mixer.IsPlaying(sound));
  mixer.Pause(tune);
  EXPECT_FALSE(mixer.IsPlaying(tune));
  EXPECT_TRUE(mixer.IsPlaying(sound));
  mixer.Resume(tune);
  mixer.SetVolume(tune, 0.2f);
  Sleep(0.3);  // longer than the tune: it loops
  EXPECT_TRUE(mixer.IsPlaying(tune));

  // A second tune takes over: the first voice has ended, and stopping it leaves the new one.
  const int other = mixer.Play(Clip("audio/bgm/other.wav"), false, 1);
  EXPECT_FALSE(mixer.IsPlaying(tune));
  mixer.Stop(tune);
  EXPECT_TRUE(mixer.IsPlaying(other));
  Sleep(0.5);
  EXPECT_FALSE(mixer.IsPlaying(other));  // played once and ended
  EXPECT_TRUE(mixer.IsPlaying(sound));

  const int missing = mixer.Play(Clip("audio/bgm/missing.ogg"), true, 1);
  mixer.Play(Clip("audio/bgm/missing.ogg"), true, 1);
  EXPECT_FALSE(mixer.IsPlaying(missing));
  EXPECT_EQ(log.Count("audio/bgm/missing.ogg"), 1);
  mixer.Stop(sound);
}

// A driver named that SDL does not know: the mixer opens on the dummy one at once.
TEST(MixerAudioDevice, AnUnknownDriverFallsBackToTheDummyOne) {
  Sounds sounds;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Brennik::Testing::LogCapture log;
  MixerAudioDevice mixer(sounds.root());
  EXPECT_EQ(log.Count("no sound device"), 1);
  EXPECT_FALSE(mixer.opening());
  ASSERT_TRUE(mixer.open()) << testing::PrintToString(log.texts());
  EXPECT_TRUE(mixer.IsPlaying(mixer.Play(Clip("audio/se/short.wav"), true, 1)));
}

// A driver that starts but opens no device (here the disk driver, told to write where it cannot):
// the change to the dummy driver is made on a thread of its own, and what is asked for before the
// mixer is open waits and starts once it is, between frames.
TEST(MixerAudioDevice, SoundsAskedForBeforeTheMixerOpensStartOnceItIs) {
  Sounds sounds;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/nonexistent-moocafe-folder/out.raw", 1);
  Brennik::Testing::LogCapture log;
  MixerAudioDevice mixer(sounds.root());
  EXPECT_EQ(log.Count("no sound device"), 1);
  ASSERT_TRUE(mixer.opening());
  EXPECT_FALSE(mixer.open());

  const int first = mixer.Play(Clip("audio/bgm/other.wav"), true, 1);
  const int tune = mixer.Play(Clip("audio/bgm/tune.wav"), true, 1);  // takes over from the first
  const int sound = mixer.Play(Clip("audio/se/short.wav"), true, 1);
  const int stopped = mixer.Play(Clip("audio/se/short.wav"), true, 1);
  const int paused = mixer.Play(Clip("audio/se/short.wav"), true, 1);
  mixer.Stop(stopped);
  mixer.Pause(paused);
  mixer.SetVolume(sound, 0.5f);
  Sleep(0.2);  // the thread may be done by now: nothing changes before the next Update
  EXPECT_FALSE(mixer.open());
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(tune));
  EXPECT_TRUE(mixer.IsPlaying(sound));
  EXPECT_FALSE(mixer.IsPlaying(stopped));
  EXPECT_FALSE(mixer.IsPlaying(paused));

  for (int i = 0; i < 300 && mixer.opening(); ++i) {
    mixer.Update();
    Sleep(0.01);
  }
  ASSERT_FALSE(mixer.opening());
  ASSERT_TRUE(mixer.open()) << testing::PrintToString(log.texts());
  EXPECT_EQ(log.Count("cannot"), 0);
  Sleep(0.01);
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(tune));
  EXPECT_TRUE(mixer.IsPlaying(sound));
  EXPECT_FALSE(mixer.IsPlaying(stopped));
  EXPECT_FALSE(mixer.IsPlaying(paused));
  mixer.Resume(paused);
  EXPECT_TRUE(mixer.IsPlaying(paused));
  unsetenv("SDL_DISKAUDIOFILE");
}
