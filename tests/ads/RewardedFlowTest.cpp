// The rewarded-video state machine, step by step on the manual clock, checked by log lines and
// dialog tags.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "platform/rx/MainThreadQueue.h"

namespace Brennik::Scripts::Ads::Testing {
namespace {

// A video is preloaded at start-up, so with fill on a test begins with one ready.
constexpr const char* kOnlyVideo = R"({"ads": {"doUseInterstitial": false, "doUseVideo": true}})";
// No video is loaded at start-up, so the player's request sends the first load and goes through
// the loading dialog.
constexpr const char* kNoPreload = R"({"ads": {"doUseInterstitial": false, "doUseVideo": false}})";
// This and the next two are tags passed to Dialog and DialogCount.
constexpr const char* kLoading = "AdLoadingCanvas";
constexpr const char* kFailed = "FailedToGetAdCanvas";
constexpr const char* kNoNetwork = "NetworkErrorCanvas";

TEST(RewardedFlow, LoadedVideoIsShownAtOnceAndRewardsOnTheNextFrame) {
  AdsWorld w(kOnlyVideo);
  w.Load();
  // Without a loaded video the request would take the loading path, and the checks below would
  // test something else.
  ASSERT_TRUE(w.admob().currentRewardedAd() && w.admob().currentRewardedAd()->IsLoaded());
  StreamCounter streams(w.admob());
  const int loads = w.sim().loadCount();
  auto mark = w.Mark();

  w.admob().RewardBasedVideoShow(RewardTargetType::WatchAnswer);
  // No frame has run since the request: a loaded video is shown inside the call.
  EXPECT_TRUE(w.network().IsShowing());
  EXPECT_FALSE(w.Dialog(kLoading));
  EXPECT_TRUE(w.HasSince(mark, "BGMPause"));
  EXPECT_FALSE(w.HasSince(mark, "Didn't Load Reward Ad... Requesting..."));
  EXPECT_TRUE(w.admob().isWatchingAd);

  mark = w.Mark();
  ASSERT_TRUE(w.network().Watch());
  // The close handler's own column ran inside the callback; the rest waits for the next frame.
  EXPECT_TRUE(w.HasSince(mark, "Close reward ad"));
  EXPECT_FALSE(w.admob().isShowRequestPending());
  EXPECT_TRUE(streams.rewards.empty());
  EXPECT_EQ(streams.closes, 0);

  w.h.Step(1);
  EXPECT_EQ(streams.rewards, std::vector<RewardTargetType>{RewardTargetType::WatchAnswer});
  EXPECT_EQ(streams.closes, 1);
  EXPECT_TRUE(w.HasSince(mark, "Finish reward ad"));
  EXPECT_TRUE(w.HasSince(mark, "BGMPlay"));
  // The next video is preloaded at once.
  EXPECT_EQ(w.sim().loadCount(), loads + 1);

  // Two more seconds give a repeated reward, a second close or a stray failure time to turn up.
  w.h.Wait(2);
  EXPECT_EQ(streams.rewards.size(), 1u);
  EXPECT_EQ(streams.closes, 1);
  EXPECT_EQ(streams.failures, 0);
}

TEST(RewardedFlow, ShowRequestDuringALoadInFlightWaitsForItWithoutASecondRequest) {
  AdsWorld w(kNoPreload);
  w.Load();
  // Holding the answers keeps the first load in flight, so the second request has something to run
  // into.
  w.sim().Hold();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  ASSERT_TRUE(w.admob().isLoadingRewardNow());
  const int loads = w.sim().loadCount();

  auto mark = w.Mark();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  EXPECT_TRUE(w.HasSince(mark, "RequestRewardBasedVideo"));
  // The request line is logged even when nothing is sent. Only the load count tells a real request
  // from one that joins the load in flight.
  EXPECT_EQ(w.sim().loadCount(), loads);
  EXPECT_EQ(w.DialogCount(kLoading), 1);

  mark = w.Mark();
  w.sim().ReleaseHeld();
  EXPECT_TRUE(w.HasSince(mark, "Reward ad Succeeded to load"));
  // The success line comes inside the release, but the show waits for the next frame.
  EXPECT_FALSE(w.network().IsShowing());
  w.h.Step(1);
  EXPECT_TRUE(w.HasSince(mark, "広告読み込み中ダイアログ削除"));
  EXPECT_TRUE(w.network().IsShowing());
  // The removal is logged on the step above, while the dialog itself is given half a second to
  // disappear.
  w.h.Wait(0.5);
  EXPECT_FALSE(w.Dialog(kLoading));
}

TEST(RewardedFlow, APreloadAnsweredInTheFrameOfATapShowsOnceAndLeavesNoDialog) {
  AdsWorld w(kOnlyVideo);
  w.Load();
  // Watch the first video; the preload of the next one is held in flight.
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(1);
  ASSERT_TRUE(w.network().Watch());
  // The hold must fall between Watch and the step: the step sends the next preload, which would
  // otherwise be answered before the tap.
  w.sim().Hold();
  w.h.Step(1);
  ASSERT_TRUE(w.admob().isLoadingRewardNow());
  StreamCounter streams(w.admob());
  // The answer lands after this frame's queue was read (from the last action in it), and the tap
  // comes in the same frame: the video is loaded by then and shown at once.
  w.h.world().Service<Platform::Rx::MainThreadQueue>().Post([&] { w.sim().ReleaseHeld(); });
  ASSERT_TRUE(w.h.Tap("RewardTest"));
  ASSERT_TRUE(w.network().IsShowing());
  auto mark = w.Mark();
  w.h.Step(2);  // the loaded handler's next-frame half
  // The log is checked as well as the dialog, so one that opened and closed again within these two
  // frames would still be noticed.
  EXPECT_FALSE(w.HasSince(mark, "広告読み込み中ダイアログ表示"));
  EXPECT_FALSE(w.Dialog(kLoading));
  ASSERT_TRUE(w.network().Watch());
  w.h.Wait(1);
  // The first video's reward was published before the counter subscribed, so the single entry
  // belongs to the tap, whose view asks for ReleaseOmake.
  EXPECT_EQ(streams.rewards, std::vector<RewardTargetType>{RewardTargetType::ReleaseOmake});
  EXPECT_FALSE(w.Dialog(kLoading));
  EXPECT_TRUE(w.h.InputOpen());
}

TEST(RewardedFlow, ShowsThatKeepFailingEndInTheFailureDialogAfterTwoRetries) {
  AdsWorld w(kOnlyVideo);
  w.Load();
  // Loads still succeed; only the shows fail. Each retry therefore gets a video and then loses it.
  w.sim().SetFailShows(true);
  StreamCounter streams(w.admob());
  auto mark = w.Mark();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Wait(10);
  // The first show and two retries make three failed shows, and the run then ends once, with one
  // failure event.
  EXPECT_EQ(w.CountSince(mark, "Reward ad failed to Show: Simulated failure to show the ad"), 3);
  EXPECT_EQ(w.CountSince(mark, "No more retry"), 1);
  EXPECT_EQ(streams.failures, 1);
  EXPECT_TRUE(w.Dialog(kFailed));
  EXPECT_FALSE(w.Dialog(kLoading));
  EXPECT_FALSE(w.admob().isShowRequestPending());

  // The next request has its own retries again, and a show that works ends the run.
  w.sim().SetFailShows(false);
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(3);
  EXPECT_TRUE(w.network().IsShowing());
}

TEST(RewardedFlow, ALoadThePlayerWaitsForEndsAfterFifteenSecondsInTheFailureDialog) {
  AdsWorld w(kNoPreload);
  w.Load();
  w.sim().Hold();  // the load never answers
  StreamCounter streams(w.admob());
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  // The limit is 15 s: at 14.8 s the dialog is still up with no failure, and 0.4 s more, 15.2 s in
  // all, ends the wait.
  w.h.Wait(14.8);
  EXPECT_TRUE(w.Dialog(kLoading));
  EXPECT_EQ(streams.failures, 0);
  w.h.Wait(0.4);
  EXPECT_EQ(streams.failures, 1);
  EXPECT_TRUE(w.Dialog(kFailed));
  // With the request no longer pending, an answer that comes later has nobody to show a video to.
  EXPECT_FALSE(w.admob().isShowRequestPending());
  w.h.Wait(0.5);
  EXPECT_FALSE(w.Dialog(kLoading));

  // The late answer starts nothing; the next request loads afresh and shows.
  w.sim().ReleaseHeld();
  w.h.Step(2);
  EXPECT_FALSE(w.network().IsShowing());
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(2);
  EXPECT_TRUE(w.network().IsShowing());
  // Longer than the 15 s limit, so a timer left running by either request would have fired by now.
  w.h.Wait(20);
  EXPECT_EQ(streams.failures, 1) << "the timeout of a run that ended must not fire";
}

// After the wait limit the hung load is dropped: asking again sends a fresh load rather than
// waiting on the old one again, and the old one's late answer, advert or failure, is ignored.
TEST(RewardedFlow, AfterTheWaitLimitTheHungLoadIsDroppedAndItsLateAnswerIgnored) {
  struct Case {
    const char* what;
    // Decides how the first, hung load is set up to end; the fresh load is always made with fill
    // on.
    bool hungLoadFills;
  };
  for (const Case& c : {Case{"a late advert", true}, Case{"a late failure", false}}) {
    SCOPED_TRACE(c.what);
    AdsWorld w(kNoPreload);
    w.Load();
    w.sim().Hold();
    // Fill is set ahead of each request, so in the second case the hung load is set to fail while
    // the fresh one succeeds.
    w.sim().SetFill(c.hungLoadFills);
    StreamCounter streams(w.admob());
    w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
    w.h.Wait(15.2);
    ASSERT_EQ(streams.failures, 1);

    w.sim().SetFill(true);
    const int loads = w.sim().loadCount();
    w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
    EXPECT_EQ(w.sim().loadCount(), loads + 1) << "a fresh load goes out";
    auto mark = w.Mark();
    w.sim().ReleaseHeld();  // both answers come now, the hung load's first
    w.h.Step(2);
    // Two answers arrive but one success is logged, the fresh load's. The failure line is absent
    // as well, so the old answer is dropped before it reaches the log.
    EXPECT_EQ(w.CountSince(mark, "Reward ad Succeeded to load"), 1);
    EXPECT_EQ(w.CountSince(mark, "Reward ad failed to load: No fill: the network has no advert for this request"), 0);
    EXPECT_TRUE(w.network().IsShowing());
    ASSERT_TRUE(w.network().Watch());
    w.h.Wait(1);
    EXPECT_EQ(streams.rewards, std::vector<RewardTargetType>{RewardTargetType::WatchHint});
    EXPECT_EQ(streams.failures, 1);
  }
}

TEST(RewardedFlow, RetriesLeftOverFromAFailedPreloadDoNotShortenThePlayersOwn) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": false, "doUseVideo": true, "simulatedFill": false}})");
  w.Load();  // the preload failed; its retry is due in 3 s
  // The failed preload has already used one of the two retries, which is the leftover this test is
  // about.
  ASSERT_EQ(w.admob().retryCount(), 1);
  StreamCounter streams(w.admob());
  const int loads = w.sim().loadCount();
  auto mark = w.Mark();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Wait(3.5);
  // With the preload's 1 carried over, the player's first failure would make 2 and the retry at 3
  // s would end the run, so a failure would show by 3.5 s. Starting from 0, one retry is still
  // left.
  EXPECT_EQ(streams.failures, 0);
  EXPECT_TRUE(w.Dialog(kLoading));
  w.h.Wait(3.5);
  // One request and two retries of its own, 3 s apart.
  EXPECT_EQ(w.sim().loadCount(), loads + 3);
  EXPECT_EQ(w.CountSince(mark, "No more retry"), 1);
  EXPECT_EQ(streams.failures, 1);
  EXPECT_TRUE(w.Dialog(kFailed));
}

TEST(RewardedFlow, WithoutNetworkTheErrorDialogComesAndNothingIsRequested) {
  AdsWorld w(kNoPreload);
  w.Load();
  w.SetNetwork(false);
  const int loads = w.sim().loadCount();
  auto mark = w.Mark();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  // The full list holds no "RequestRewardBasedVideo" line, so the network is checked before a
  // request is made.
  EXPECT_EQ(w.LinesSince(mark),
            (std::vector<std::string>{"Didn't Load Reward Ad... Requesting...", "Network is not reachable",
                                      "ネットワークに接続して下さいダイアログ表示"}));
  EXPECT_TRUE(w.Dialog(kNoNetwork));
  EXPECT_FALSE(w.Dialog(kLoading));
  EXPECT_FALSE(w.admob().isShowRequestPending());
  EXPECT_EQ(w.admob().retryCount(), 0);
  // Ten seconds cover more than three retry delays, so a retry booked in spite of the zero counter
  // would show in the load count.
  w.h.Wait(10);
  EXPECT_EQ(w.sim().loadCount(), loads);
}

TEST(RewardedFlow, ThreeFailuresGiveTwoRetriesThreeSecondsApartThenOneFailure) {
  AdsWorld w(kNoPreload);
  w.Load();
  w.sim().SetFill(false);
  StreamCounter streams(w.admob());
  auto mark = w.Mark();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  EXPECT_TRUE(w.Dialog(kLoading));
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 1);
  // The failure is handled on the next frame; the counter rises and the retry is booked there, not
  // inside the request.
  w.h.Step(1);
  EXPECT_EQ(w.admob().retryCount(), 1);

  // The delay is 3 s: after 2.9 s there is still one request, and 0.2 s more, 3.1 s in all, brings
  // the second.
  w.h.Wait(2.9);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 1);
  w.h.Wait(0.2);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 2);
  w.h.Step(1);
  EXPECT_EQ(w.admob().retryCount(), 2);
  // Shorter than the 2.9 s above, because the second retry's delay began on the frame just
  // stepped, and its request went out within the 0.2 s wait before that.
  w.h.Wait(2.8);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 2);
  // Every retry kept the one loading dialog.
  EXPECT_EQ(w.DialogCount(kLoading), 1);
  EXPECT_EQ(streams.failures, 0);

  w.h.Wait(0.3);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 3);
  // The third request is the last. Its failure finds both retries used, so the run ends with one
  // event instead of another delay.
  EXPECT_EQ(w.CountSince(mark, "No more retry"), 1);
  EXPECT_EQ(streams.failures, 1);
  EXPECT_TRUE(streams.rewards.empty());
  // Back at 0, so the next run has both of its retries.
  EXPECT_EQ(w.admob().retryCount(), 0);
  EXPECT_FALSE(w.admob().isShowRequestPending());
  EXPECT_TRUE(w.Dialog(kFailed));
  EXPECT_TRUE(w.HasSince(mark, "広告読み込み中ダイアログ削除"));
  EXPECT_TRUE(w.HasSince(mark, "動画広告取得失敗ダイアログ表示"));
  EXPECT_EQ(w.CountSince(mark, "Reward ad failed to load: No fill: the network has no advert for this request"), 3);
  // Over three retry delays: neither another request nor a second failure may follow the end of
  // the run.
  w.h.Wait(10);
  EXPECT_FALSE(w.Dialog(kLoading));
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 3);
  EXPECT_EQ(streams.failures, 1);

  // The failed dialog's own button takes it away.
  ASSERT_TRUE(w.h.WaitInput());
  ASSERT_TRUE(w.h.Tap("FailedCloseButton"));
  w.h.Wait(0.5);
  EXPECT_FALSE(w.Dialog(kFailed));
  EXPECT_EQ(w.h.Find("FailedToGetAdCanvas"), nullptr);
}

TEST(RewardedFlow, NetworkLostBetweenRetriesEndsWithTheNetworkDialogAndNoFailureEvent) {
  AdsWorld w(kNoPreload);
  w.Load();
  w.sim().SetFill(false);
  StreamCounter streams(w.admob());
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(1);
  ASSERT_EQ(w.admob().retryCount(), 1);
  // The network goes while the first retry is waiting, so the loss is met by the retry and not by
  // the player's request.
  w.SetNetwork(false);
  auto mark = w.Mark();
  w.h.Wait(3.2);
  // A load failure is logged here besides the network line, unlike a request first made offline,
  // which ends before any load.
  EXPECT_TRUE(w.HasSince(mark, "Reward ad failed to load: Network error: the device is offline"));
  EXPECT_TRUE(w.HasSince(mark, "Network is not reachable"));
  EXPECT_TRUE(w.HasSince(mark, "広告読み込み中ダイアログ削除"));
  EXPECT_TRUE(w.Dialog(kNoNetwork));
  // The run ends with the network dialog in place of the failure event, yet the counter and the
  // pending request are cleared as in any other ending.
  EXPECT_EQ(streams.failures, 0);
  EXPECT_EQ(w.admob().retryCount(), 0);
  EXPECT_FALSE(w.admob().isShowRequestPending());
  w.h.Wait(0.5);
  EXPECT_FALSE(w.Dialog(kLoading));
}

TEST(RewardedFlow, FailedPreloadRetriesTwiceThenStopsWithoutDialogs) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": false, "doUseVideo": true, "simulatedFill": false}})");
  StreamCounter* streams = nullptr;
  // The scene and the frames are run apart, without Load, so that the counter subscribes after the
  // manager exists and the mark is set before start-up sends the preload.
  w.h.LoadScene("Ads");
  StreamCounter counter(w.admob());
  streams = &counter;
  auto mark = w.Mark();
  w.h.Step(3);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 1);
  // Each wait of 3.1 s passes one 3 s delay, taking the requests from 1 to 2 and then to 3.
  w.h.Wait(3.1);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 2);
  w.h.Wait(3.1);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 3);
  EXPECT_EQ(w.CountSince(mark, "No more retry"), 1);
  EXPECT_EQ(w.admob().retryCount(), 0);
  w.h.Wait(10);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 3);
  // No player waits for a preload, so its end is seen only in the log, with no event and no
  // dialog.
  EXPECT_EQ(streams->failures, 0);
  EXPECT_FALSE(w.Dialog(kLoading));
  EXPECT_FALSE(w.Dialog(kFailed));
}

TEST(RewardedFlow, OneRetryThenSuccessLeavesTheCounterSoTheNextRunRetriesOnce) {
  AdsWorld w(kNoPreload);
  w.Load();
  w.sim().SetFill(false);
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(1);
  ASSERT_EQ(w.admob().retryCount(), 1);
  w.sim().SetFill(true);
  w.h.Wait(3.2);
  ASSERT_TRUE(w.network().IsShowing());
  // A load that succeeds does not reset the counter, so the retry already used still counts
  // against the next run.
  EXPECT_EQ(w.admob().retryCount(), 1);

  // The preload after closing fails: it gets one retry, not two.
  w.sim().SetFill(false);
  auto mark = w.Mark();
  w.network().CloseShown();
  w.h.Step(1);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 1);
  w.h.Wait(3.2);
  // Traced from a counter of 1: the preload's failure makes it 2 and books a retry, and that
  // retry's failure finds none left. This gives two requests, then a reset to 0.
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 2);
  EXPECT_EQ(w.CountSince(mark, "No more retry"), 1);
  EXPECT_EQ(w.admob().retryCount(), 0);
  w.h.Wait(5);
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 2);
}

TEST(RewardedFlow, FailedShowGoesBackToLoadingAndShowsTheNextVideo) {
  AdsWorld w(kOnlyVideo);
  w.Load();
  w.sim().SetFailShows(true);
  const int loads = w.sim().loadCount();
  auto mark = w.Mark();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  EXPECT_FALSE(w.network().IsShowing());
  // A failed show spends the advert: it no longer counts as loaded, so the reload goes out.
  EXPECT_FALSE(w.admob().currentRewardedAd()->IsLoaded());
  // Shows work again before the step, as the reload goes out on the next frame and the new video
  // is shown on the one after.
  w.sim().SetFailShows(false);
  w.h.Step(1);
  EXPECT_TRUE(w.HasSince(mark, "Reward ad failed to Show: Simulated failure to show the ad"));
  EXPECT_TRUE(w.HasSince(mark, "BGMPlay"));
  EXPECT_TRUE(w.HasSince(mark, "広告読み込み中ダイアログ表示"));
  EXPECT_EQ(w.sim().loadCount(), loads + 1);
  // The request stays pending through the failed show, so the reloaded video comes up without the
  // player asking again.
  EXPECT_TRUE(w.admob().isShowRequestPending());
  w.h.Step(1);
  EXPECT_TRUE(w.network().IsShowing());
  EXPECT_TRUE(w.HasSince(mark, "広告読み込み中ダイアログ削除"));
}

TEST(RewardedFlow, ClosingBeforeTheRewardEmitsOnlyTheCloseEvent) {
  AdsWorld w(kOnlyVideo);
  w.Load();
  StreamCounter streams(w.admob());
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  auto mark = w.Mark();
  // CloseShown ends the advert without earning the reward, where Watch gives both the reward and
  // the close.
  ASSERT_TRUE(w.network().CloseShown());
  w.h.Step(2);
  EXPECT_TRUE(streams.rewards.empty());
  EXPECT_EQ(streams.closes, 1);
  EXPECT_FALSE(w.HasSince(mark, "Finish reward ad"));
  EXPECT_TRUE(w.HasSince(mark, "Close reward ad"));
}

TEST(RewardedFlow, ErrorTestSwitchRunsTheWholeFailurePathWithoutTheNetwork) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": false, "doUseVideo": false, "isErrorTest": true}})");
  w.Load();
  StreamCounter streams(w.admob());
  auto mark = w.Mark();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(2);
  // Nothing follows the colon, as this failure does not come from the network and has no message.
  EXPECT_TRUE(w.HasSince(mark, "Reward ad failed to Show: "));
  EXPECT_TRUE(w.Dialog(kLoading));
  EXPECT_EQ(w.CountSince(mark, "Reward ad failed to load: "), 1);
  w.h.Wait(6.5);
  // The wait of 6.5 s passes both retries, due near 3 and 6 s, so the failures number three.
  EXPECT_EQ(w.CountSince(mark, "Reward ad failed to load: "), 3);
  EXPECT_EQ(w.CountSince(mark, "No more retry"), 1);
  EXPECT_EQ(streams.failures, 1);
  EXPECT_TRUE(w.Dialog(kFailed));
  // Compared with 0 and not with an earlier count, so start-up must not have reached the network
  // either.
  EXPECT_EQ(w.sim().loadCount(), 0);
}

// The player's first load failed and its retry is due in 3 s; the player asks again meanwhile.
// (A failed preload's leftover retry is dropped by the player's request, see above.)
void FailFirstLoadOfThePlayer(AdsWorld& w) {
  w.Load();
  w.sim().SetFill(false);
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(1);
  ASSERT_EQ(w.admob().retryCount(), 1);
  // Fill comes back while the failed load's retry is still due, so the player's next request
  // succeeds and the retry falls in the middle of it.
  w.sim().SetFill(true);
}

TEST(RewardedFlow, RetryComingDueDuringALoadOnlyLogs) {
  AdsWorld w(kNoPreload);
  FailFirstLoadOfThePlayer(w);
  w.sim().Hold();
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  // Read after the second request, so the held load is already included and the retry must add
  // nothing to it.
  const int loads = w.sim().loadCount();
  auto mark = w.Mark();
  w.h.Wait(3.2);
  // The mark was set after the player's request, so this one line is the retry's own. It logs,
  // finds a load in flight and sends nothing.
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 1);
  EXPECT_EQ(w.sim().loadCount(), loads);
  w.sim().ReleaseHeld();
  w.h.Step(1);
  EXPECT_TRUE(w.network().IsShowing());
}

TEST(RewardedFlow, RetryComingDueWhileAVideoPlaysStartsNoSecondVideo) {
  AdsWorld w(kNoPreload);
  FailFirstLoadOfThePlayer(w);
  StreamCounter streams(w.admob());
  w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
  w.h.Step(1);
  ASSERT_TRUE(w.network().IsShowing());
  const int loads = w.sim().loadCount();
  auto mark = w.Mark();
  w.h.Wait(3.2);  // the first load's retry comes due while the video plays
  // As during a load, the due retry leaves its log line but no new load, and the video on screen
  // goes on.
  EXPECT_EQ(w.CountSince(mark, "RequestRewardBasedVideo"), 1);
  EXPECT_EQ(w.sim().loadCount(), loads);
  ASSERT_TRUE(w.network().Watch());
  w.h.Step(1);
  // One entry only: the retry must not have queued a second showing that pays the reward again.
  EXPECT_EQ(streams.rewards, std::vector<RewardTargetType>{RewardTargetType::WatchHint});
  EXPECT_EQ(streams.closes, 1);
}

TEST(RewardedFlow, AdUnitIsChosenAfreshForEachRequest) {
  struct Case {
    bool isTest, isLoadErrorTest;
    const char* unit;
  };
  // The load-error switch wins over isTest, so the last two rows give the same unit. With both off
  // the configured id is used, and with isTest alone a fixed test unit.
  const Case cases[] = {
      {false, false, "prod-video"},
      {true, false, "ca-app-pub-3940256099942544/5224354917"},
      {true, true, "error_test"},
      {false, true, "error_test"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    // The switches are joined in as the bare words true and false, which makes them JSON booleans
    // and not strings.
    AdsWorld w(std::string(R"({"ads": {"doUseInterstitial": false, "videoIdAndroid": "prod-video", "isTest": )") +
               (c.isTest ? "true" : "false") + R"(, "isLoadErrorTest": )" + (c.isLoadErrorTest ? "true" : "false") +
               "}}");
    w.Load();
    auto mark = w.Mark();
    w.admob().RewardBasedVideoShow(RewardTargetType::WatchHint);
    EXPECT_EQ(w.admob().currentVideoId(), c.unit);
    // "error_test" never fills.
    EXPECT_EQ(w.HasSince(mark, "Reward ad Succeeded to load"), std::string(c.unit) != "error_test");
  }
}

TEST(RewardedFlow, RewardTestViewRunsTheFlowForItsTarget) {
  AdsWorld w(kNoPreload);
  w.Load();
  StreamCounter streams(w.admob());
  ASSERT_TRUE(w.h.Tap("RewardTest"));
  // Nothing was preloaded, so the tap brings up the loading dialog first and the video a frame
  // later.
  EXPECT_TRUE(w.Dialog(kLoading));
  w.h.Step(1);
  ASSERT_TRUE(w.network().IsShowing());
  w.network().Watch();
  w.h.Step(1);
  // The test passes no target itself, so ReleaseOmake can come only from the tapped view.
  EXPECT_EQ(streams.rewards, std::vector<RewardTargetType>{RewardTargetType::ReleaseOmake});
}

}  // namespace
}  // namespace Brennik::Scripts::Ads::Testing
