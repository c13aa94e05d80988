// The rewarded flow with the network answering later on its worker thread, as a real SDK may: the
// SDK callbacks race the main loop for real (this folder also runs under ThreadSanitizer).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AdmobManager.h"
#include "ads/RegisterAds.h"
#include "audio/RegisterAudio.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/Application.h"
#include "platform/core/LogRecorder.h"
#include "platform/core/World.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/save/KeyValueStore.h"
#include "state/RegisterState.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Scripts::Ads {
namespace {

// A run without the test harness: its log capture is main-thread only, and here the SDK logs from
// its worker while the main loop logs too. The platform's recorder takes lines from any thread.
struct AsyncRun {
  Platform::LogRecorder log;
  Platform::HeadlessBackend backend;
  std::unique_ptr<Platform::Application> app;

  explicit AsyncRun(const std::string& settings) {
    Platform::AppOptions o;
    o.assets = MOOCAFE_FIXTURES_DIR "/hints";
    o.scene = "Ads";
    o.dataPath = std::filesystem::temp_directory_path();
    o.store = Platform::NewMemoryStore();
    o.settingsOverride = nlohmann::ordered_json::parse(settings);
    o.registerComponents = [](Platform::ComponentRegistry& r) {
      RegisterStateComponents(r);
      RegisterAudioComponents(r);
      RegisterUiTweenComponents(r);
      RegisterUiButtonsComponents(r);
      RegisterAdsComponents(r);
    };
    backend.SetAssetsRoot(o.assets);
    app = std::make_unique<Platform::Application>(backend, std::move(o));
    backend.UseManualClock();
    app->Start();
  }
  ~AsyncRun() { app.reset(); }

  // Frames of 1/60 s, with a little real time between them for the worker, until `done`.
  bool RunUntil(const std::function<bool()>& done, double gameSeconds = 30) {
    for (int i = 0; i < static_cast<int>(gameSeconds * 60); ++i) {
      if (done()) return true;
      backend.AdvanceClock(1.0 / 60);
      app->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  Platform::Ads::AdNetwork& network() { return app->world().Service<Platform::Ads::AdNetwork>(); }
  bool Logged(const std::string& exact) {
    for (const auto& l : log.Lines())
      if (l.text == exact) return true;
    return false;
  }
};

constexpr const char* kAsync =
    R"({"ads": {"simulatedDelaySeconds": 0.01, "doUseInterstitial": true, "doUseVideo": false}})";

TEST(WorkerThread, RewardArrivesOnTheMainThreadAfterAnAsynchronousLoad) {
  AsyncRun run(kAsync);
  ASSERT_TRUE(run.RunUntil([&] { return run.Logged("Interstitial ad succeed to load"); }));
  auto& admob = *AdmobManager::Instance();
  const auto main = std::this_thread::get_id();
  std::vector<RewardTargetType> rewards;
  int closes = 0;
  bool offMain = false;
  auto a = admob.OnCompWatchVideoAd().Subscribe([&](const RewardTargetType& t) {
    offMain |= std::this_thread::get_id() != main;
    rewards.push_back(t);
  });
  auto b = admob.OnCloseVideoAd().Subscribe([&] {
    offMain |= std::this_thread::get_id() != main;
    ++closes;
  });

  admob.RewardBasedVideoShow(RewardTargetType::WatchAnswer);
  EXPECT_NE(run.app->world().FindWithTag("AdLoadingCanvas"), nullptr);
  ASSERT_TRUE(run.RunUntil([&] { return run.network().IsShowing(); }));
  ASSERT_TRUE(run.network().Watch());
  ASSERT_TRUE(run.RunUntil([&] { return closes == 1; }));
  EXPECT_EQ(rewards, std::vector<RewardTargetType>{RewardTargetType::WatchAnswer});
  EXPECT_FALSE(offMain);
  // The next video preloads in the background while the game runs.
  EXPECT_TRUE(run.RunUntil([&] { return admob.currentRewardedAd() && admob.currentRewardedAd()->IsLoaded(); }));
  a.Dispose();
  b.Dispose();
}

TEST(WorkerThread, FailuresRetryAndEndInOneFailureEvent) {
  AsyncRun run(R"({"ads": {"simulatedDelaySeconds": 0.01, "simulatedFill": false, "doUseInterstitial": true}})");
  ASSERT_TRUE(run.RunUntil([&] { return run.Logged("Interstitial ad failed to load"); }));
  auto& admob = *AdmobManager::Instance();
  int failures = 0;
  auto sub = admob.OnFailToLoadWatchVideoAd().Subscribe([&] { ++failures; });
  admob.RewardBasedVideoShow(RewardTargetType::WatchHint);
  ASSERT_TRUE(run.RunUntil([&] { return failures > 0; }));
  run.RunUntil([] { return false; }, 1);
  EXPECT_EQ(failures, 1);
  EXPECT_NE(run.app->world().FindWithTag("FailedToGetAdCanvas"), nullptr);
  sub.Dispose();
}

TEST(WorkerThread, EndingTheRunWithAnswersStillOnTheWayIsSafe) {
  for (int i = 0; i < 5; ++i) {
    AsyncRun run(R"({"ads": {"simulatedDelaySeconds": 0.002, "doUseInterstitial": true, "doUseVideo": true,
                     "doUseTopBanner": true, "doUseBottomBanner": true}})");
    run.RunUntil([] { return false; }, 0.05 * i);
  }
}

}  // namespace
}  // namespace Brennik::Scripts::Ads
