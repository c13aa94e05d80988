// Start-up: one initialisation per run, its log, and the preloads it starts.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"

namespace Brennik::Scripts::Ads::Testing {
namespace {

TEST(StartUp, InitialisationLogsTheAdaptersThenPreloadsWhatIsSwitchedOn) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": true, "doUseVideo": true}})");
  // The mark is taken before Load, so the slice of the log read below holds everything start-up
  // writes.
  auto mark = w.Mark();
  w.Load();
  const auto lines = w.LinesSince(mark);
  const std::vector<std::string> init = {"map", "{SimulatedAdNetwork: Ready (Simulated adapter)}",
                                         "-----------------------------",
                                         "Adapter: SimulatedAdNetwork is initialized."};
  // The four lines must appear in this order with nothing between them; a line logged by something
  // else in the middle of the block makes the search fail.
  auto at = std::search(lines.begin(), lines.end(), init.begin(), init.end());
  ASSERT_NE(at, lines.end());
  // Interstitial first, then the rewarded video.
  auto interstitial = std::find(at, lines.end(), "Interstitial ad succeed to load");
  // Both finds start at the initialisation block, so a request logged before initialisation does
  // not count.
  auto video = std::find(at, lines.end(), "RequestRewardBasedVideo");
  // If the interstitial line is missing, its iterator is the end and this fails. If the video line
  // is missing, this passes, which is why the next check is needed as well.
  EXPECT_LT(interstitial, video);
  EXPECT_NE(video, lines.end());
  EXPECT_TRUE(w.admob().currentRewardedAd()->IsLoaded());
}

TEST(StartUp, NothingIsRequestedWithEverySwitchOff) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": false}})");
  w.Load();
  EXPECT_EQ(w.sim().loadCount(), 0);
  EXPECT_EQ(w.admob().currentInterstitial(), nullptr);
  EXPECT_EQ(w.admob().currentRewardedAd(), nullptr);
}

TEST(StartUp, ASecondCopyDestroysItselfAndTheSdkIsInitialisedOnce) {
  AdsWorld w;
  auto mark = w.Mark();
  w.Load();
  AdmobManager* first = &w.admob();
  w.h.LoadScene("Ads");
  w.h.Step(3);
  EXPECT_EQ(AdmobManager::Instance(), first);
  // "map" is the first line of the initialisation log, so its count is the number of
  // initialisations.
  EXPECT_EQ(w.CountSince(mark, "map"), 1);
  EXPECT_EQ(w.h.world().FindObjectOfType<AdmobManager>(), first);
  int copies = 0;
  // Walking the objects finds a surplus copy that Instance() and FindObjectOfType, which return
  // one object each, would not show.
  w.h.world().Walk([&](Platform::GameObject* o) { copies += o->GetComponent<AdmobManager>() ? 1 : 0; });
  EXPECT_EQ(copies, 1);
}

TEST(StartUp, TrackingStatusOtherThanNoneIsOnlyLogged) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": false}})");
  w.Load();
  auto mark = w.Mark();
  w.admob().InitMobileAds(3);
  EXPECT_EQ(w.LinesSince(mark).front(), "ATT最新状況 --> 3");
}

TEST(StartUp, ProductionUnitsComeFromSettingsAndTestUnitsDefaultToTheSampleUnits) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": false, "topBannerIdAndroid": "ca-app-pub-1/1",
                 "interstitialIdTestAndroid": "ca-app-pub-2/2"}})");
  w.Load();
  EXPECT_EQ(w.admob()._topBannerIdAndroid, "ca-app-pub-1/1");
  // A production unit absent from the settings stays empty, while an absent test unit gets a
  // default.
  EXPECT_EQ(w.admob()._bottomBannerIdAndroid, "");
  EXPECT_EQ(w.admob()._interstitialIdTestAndroid, "ca-app-pub-2/2");
  EXPECT_EQ(w.admob()._bannerIdTestAndroid, "ca-app-pub-3940256099942544/6300978111");
  EXPECT_EQ(w.admob()._videoIdTestAndroid, "ca-app-pub-3940256099942544/5224354917");
}

}  // namespace
}  // namespace Brennik::Scripts::Ads::Testing
