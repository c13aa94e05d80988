// The interstitial cycle and the resume handler that shows it.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"

namespace Brennik::Scripts::Ads::Testing {
namespace {

// With video off, no rewarded preload adds lines or loads to those checked here.
constexpr const char* kInterstitialOnly = R"({"ads": {"doUseInterstitial": true, "doUseVideo": false}})";

TEST(Interstitial, ReturnFromTheBackgroundShowsItButReturnFromAnAdvertDoesNot) {
  AdsWorld w(kInterstitialOnly);
  auto mark = w.Mark();
  w.Load();
  EXPECT_TRUE(w.HasSince(mark, "Interstitial ad succeed to load"));

  mark = w.Mark();
  w.h.Pause();
  // Taking the first line also requires that nothing is logged ahead of the pause line.
  EXPECT_EQ(w.LinesSince(mark).front(), "pauseStatus : True");
  EXPECT_FALSE(w.HasSince(mark, "Show Interstitial"));
  // The mark is kept from before the pause, so the checks below cover both halves of the trip to
  // the background.
  w.h.Resume();
  EXPECT_TRUE(w.HasSince(mark, "pauseStatus : False"));
  EXPECT_TRUE(w.HasSince(mark, "Show Interstitial"));
  EXPECT_TRUE(w.HasSince(mark, "BGMPause"));
  EXPECT_TRUE(w.HasSince(mark, "Interstitial ad opened"));
  EXPECT_TRUE(w.network().IsShowing());
  EXPECT_TRUE(w.admob().isWatchingAd);

  // Closing the advert brings the game back from the background: that return shows nothing and
  // clears the flag.
  mark = w.Mark();
  ASSERT_TRUE(w.network().CloseShown());
  EXPECT_TRUE(w.HasSince(mark, "pauseStatus : False"));
  EXPECT_FALSE(w.admob().isWatchingAd);
  // The resume and the cleared flag were seen before any frame ran. The show count is read after
  // this step, so a show put off to the next frame would be caught too.
  w.h.Step(1);
  EXPECT_EQ(w.CountSince(mark, "Show Interstitial"), 0);
  EXPECT_TRUE(w.HasSince(mark, "Close Interstitial"));
  EXPECT_TRUE(w.HasSince(mark, "BGMPlay"));
  EXPECT_TRUE(w.HasSince(mark, "Destroy Interstitial"));
  // A shown interstitial is never reused: the next one loads at once.
  EXPECT_TRUE(w.HasSince(mark, "Interstitial ad succeed to load"));
  EXPECT_FALSE(w.network().IsShowing());

  mark = w.Mark();
  w.h.Pause();
  w.h.Resume();
  // The advert's own return used up the skip, so one real pause and resume shows exactly one.
  EXPECT_EQ(w.CountSince(mark, "Show Interstitial"), 1);
}

TEST(Interstitial, ReturnFromARewardedVideoSkipsOneInterstitial) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": true, "doUseVideo": true}})");
  w.Load();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(1);
  // Marked once the video is up, so only what its end sets off is counted.
  auto mark = w.Mark();
  ASSERT_TRUE(w.network().Watch());
  w.h.Step(1);
  EXPECT_FALSE(w.admob().isWatchingAd);
  EXPECT_EQ(w.CountSince(mark, "Show Interstitial"), 0);
  w.h.Pause();
  w.h.Resume();
  // The count of 1 also proves that this set-up can show an interstitial, so the 0 above comes
  // from the skip and not from the settings.
  EXPECT_EQ(w.CountSince(mark, "Show Interstitial"), 1);
}

TEST(Interstitial, AFocusChangeDuringAnAdvertDoesNotUseUpItsReturn) {
  // The two kinds of advert come up by different routes, a direct call and a resume, so each gets
  // its own pass with a fresh world.
  for (const bool rewarded : {true, false}) {
    SCOPED_TRACE(rewarded ? "rewarded video" : "interstitial");
    AdsWorld w(R"({"ads": {"doUseInterstitial": true, "doUseVideo": true}})");
    w.Load();
    if (rewarded) {
      w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
    } else {
      w.h.Pause();
      w.h.Resume();
    }
    w.h.Step(1);
    ASSERT_TRUE(w.network().IsShowing());
    auto mark = w.Mark();
    // A notification pulls the focus away and back while the advert is up.
    w.h.Pause();
    w.h.Resume();
    ASSERT_TRUE(rewarded ? w.network().Watch() : w.network().CloseShown());
    w.h.Step(2);
    EXPECT_EQ(w.CountSince(mark, "Show Interstitial"), 0);
    // An attempt with nothing loaded would log this line in place of the show line, and would
    // still mean that the return was not skipped.
    EXPECT_EQ(w.CountSince(mark, "Can't Show Interstitial"), 0);
    EXPECT_FALSE(w.network().IsShowing());

    // The next real return from the background shows one again.
    w.h.Pause();
    w.h.Resume();
    EXPECT_EQ(w.CountSince(mark, "Show Interstitial"), 1);
  }
}

TEST(Interstitial, ShowWhileNotLoadedRequestsOneUnlessALoadIsInFlight) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": true, "doUseVideo": false, "simulatedFill": false}})");
  w.Load();
  // Held after start-up, whose own load has already failed, so the next request stays in flight
  // until it is released.
  w.sim().Hold();
  const int loads = w.sim().loadCount();
  auto mark = w.Mark();
  w.admob().InterstitialShow();
  EXPECT_TRUE(w.HasSince(mark, "Can't Show Interstitial"));
  EXPECT_EQ(w.sim().loadCount(), loads + 1);
  w.admob().InterstitialShow();
  EXPECT_EQ(w.CountSince(mark, "Can't Show Interstitial"), 2);
  // The second call logs its refusal again but finds the first call's load in flight, so the count
  // stays at one more than before.
  EXPECT_EQ(w.sim().loadCount(), loads + 1);
  w.sim().ReleaseHeld();
  // Fill is off, so the released answer is a failure and brings up no advert.
  EXPECT_FALSE(w.network().IsShowing());
}

TEST(Interstitial, FailedLoadsAreRetriedEveryTenSecondsWithoutLimit) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": true, "doUseVideo": false, "simulatedFill": false}})");
  auto mark = w.Mark();
  w.Load();
  EXPECT_EQ(w.CountSince(mark, "Interstitial ad failed to load"), 1);
  // The first failure falls in start-up. After 9.8 s its retry is not yet due; 0.4 s more makes
  // 10.2 s and passes the ten-second delay.
  w.h.Wait(9.8);
  EXPECT_EQ(w.CountSince(mark, "Interstitial ad failed to load"), 1);
  w.h.Wait(0.4);
  EXPECT_EQ(w.CountSince(mark, "Interstitial ad failed to load"), 2);
  w.h.Wait(40);
  // About 50 s have now passed: retries near 10, 20, 30, 40 and 50 s add five failures to the
  // first, which makes 6.
  EXPECT_EQ(w.CountSince(mark, "Interstitial ad failed to load"), 6);
}

TEST(Interstitial, ShowDoesNothingBeforeOneExistsOrWithTheErrorSwitch) {
  for (const char* settings :
       {R"({"ads": {"doUseInterstitial": false}})", R"({"ads": {"doUseInterstitial": true, "isErrorTest": true}})"}) {
    SCOPED_TRACE(settings);
    AdsWorld w(settings);
    w.Load();
    auto mark = w.Mark();
    w.admob().InterstitialShow();
    ASSERT_TRUE(w.h.Tap("InterstitialTest"));
    EXPECT_FALSE(w.network().IsShowing());
    EXPECT_FALSE(w.HasSince(mark, "Show Interstitial"));
    // This line belongs to a show that finds its advert not loaded. Here the call ends without
    // even that.
    EXPECT_FALSE(w.HasSince(mark, "Can't Show Interstitial"));
  }
}

TEST(Interstitial, PauseOnlyLogs) {
  AdsWorld w(kInterstitialOnly);
  w.Load();
  auto mark = w.Mark();
  w.h.Pause();
  EXPECT_TRUE(w.HasSince(mark, "pauseStatus : True"));
  EXPECT_FALSE(w.network().IsShowing());
  // The pause must not try at all: a refused attempt would leave this line though no advert came
  // up.
  EXPECT_EQ(w.CountSince(mark, "Can't Show Interstitial"), 0);
}

}  // namespace
}  // namespace Brennik::Scripts::Ads::Testing
