// The simulated ad network on its own: worker-thread answers, fill and failure, shown at most once.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/ads/SimulatedAdNetwork.h"

namespace Brennik::Platform::Ads {
namespace {

// What an advert reported, from whatever thread it reported on.
struct Events {
  // Guards both vectors, which Add fills in step: the entry at an index in one belongs to the same
  // index in the other.
  std::mutex mutex;
  std::vector<std::string> seen;
  std::vector<std::thread::id> threads;
  void Add(const std::string& what) {
    std::lock_guard lock(mutex);
    seen.push_back(what);
    threads.push_back(std::this_thread::get_id());
  }
  // Returns a copy taken under the lock, so a test can compare it while the worker may still be
  // adding.
  std::vector<std::string> Seen() {
    std::lock_guard lock(mutex);
    return seen;
  }
  // The handlers keep a pointer to this recorder, so it must stay alive for as long as the advert
  // can report. Failures carry their message in the recorded text, which lets one comparison check
  // both the event and its reason.
  void Watch(RewardedAd& ad) {
    ad.OnAdLoaded += [this] { Add("loaded"); };
    ad.OnAdFailedToLoad += [this](const AdError& e) { Add("failed to load: " + e.GetMessage()); };
    ad.OnAdOpening += [this] { Add("opening"); };
    ad.OnAdFailedToShow += [this](const AdError& e) { Add("failed to show: " + e.GetMessage()); };
    ad.OnUserEarnedReward += [this](const Reward&) { Add("earned"); };
    ad.OnAdClosed += [this] { Add("closed"); };
  }
};

TEST(SimulatedAdNetwork, AnswersOnItsWorkerThreadBeforeLoadReturnsWithNoDelay) {
  auto net = std::make_shared<SimulatedAdNetwork>();
  auto ad = net->CreateRewardedAd("unit");
  Events events;
  events.Watch(*ad);
  ad->LoadAd({});
  EXPECT_EQ(events.Seen(), std::vector<std::string>{"loaded"});
  // Read without the lock, which works because the load was already answered when LoadAd returned
  // and no other request is running.
  EXPECT_NE(events.threads.at(0), std::this_thread::get_id());
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(net->loadCount(), 1);
}

TEST(SimulatedAdNetwork, LoadsFailForTheErrorUnitNoFillNoNetworkAndNoUnit) {
  struct Case {
    const char* unit;
    bool fill, reachable;
    const char* message;
  };
  // Each case breaks a single condition and leaves the others good, so the message shows which
  // check refused the load. For example, "unit" with fill but not reachable must give the network
  // error, not the no-fill one.
  const Case cases[] = {
      {"error_test", true, true, "failed to load: Request error: the ad unit \"error_test\" never fills"},
      {"unit", false, true, "failed to load: No fill: the network has no advert for this request"},
      {"unit", true, false, "failed to load: Network error: the device is offline"},
      {"", true, true, "failed to load: Invalid request: the ad unit ID is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    auto net = std::make_shared<SimulatedAdNetwork>();
    net->SetFill(c.fill);
    // Captures the case by reference; the table outlives the network, which is made anew in each
    // round.
    net->SetReachability([&] { return c.reachable; });
    auto ad = net->CreateRewardedAd(c.unit);
    Events events;
    events.Watch(*ad);
    ad->LoadAd({});
    EXPECT_EQ(events.Seen(), std::vector<std::string>{c.message});
    EXPECT_FALSE(ad->IsLoaded());
  }
}

TEST(SimulatedAdNetwork, AnAdvertIsShownAtMostOnce) {
  auto net = std::make_shared<SimulatedAdNetwork>();
  auto ad = net->CreateRewardedAd("unit");
  Events events;
  events.Watch(*ad);
  // Showing too early fails but does not spend the advert: the load and Show that follow still
  // reach "opening".
  ad->Show();
  EXPECT_EQ(events.Seen().back(), "failed to show: The ad is not ready to be shown.");

  ad->LoadAd({});
  ad->Show();
  EXPECT_EQ(events.Seen().back(), "opening");
  EXPECT_FALSE(ad->IsLoaded());
  // The session stands for the advert now on screen and is how the test plays the viewer, earning
  // and closing by hand.
  auto session = net->current();
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->rewarded());

  // A second Show while the first is still up is refused, with a different message from the one
  // before loading. It leaves the running session alone, which can still earn and close below.
  ad->Show();
  EXPECT_EQ(events.Seen().back(), "failed to show: The ad has already been shown.");
  // The repeats are deliberate. Five calls may add just "earned" and "closed": a second Earn, a
  // second Close and an Earn after closing must each report nothing.
  session->Earn();
  session->Earn();
  session->Close();
  session->Close();
  session->Earn();
  const auto seen = events.Seen();
  EXPECT_EQ(std::vector<std::string>(seen.end() - 3, seen.end()),
            (std::vector<std::string>{"failed to show: The ad has already been shown.", "earned", "closed"}));
  EXPECT_EQ(net->current(), nullptr);
}

TEST(SimulatedAdNetwork, AFailedShowSpendsTheAdvertToo) {
  auto net = std::make_shared<SimulatedAdNetwork>();
  auto ad = net->CreateInterstitialAd("unit");
  std::atomic<int> failed{0};
  ad->OnAdFailedToShow += [&](const AdError&) { ++failed; };
  ad->LoadAd({});
  // Set after the load, so the load succeeds and it is the Show that fails. IsLoaded turning false
  // then shows that the failed attempt used the advert up, and no session is left behind.
  net->SetFailShows(true);
  ad->Show();
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(net->current(), nullptr);
}

TEST(SimulatedAdNetwork, DestroyedAdvertsReportNothingMore) {
  auto net = std::make_shared<SimulatedAdNetwork>();
  auto ad = net->CreateRewardedAd("unit");
  Events events;
  events.Watch(*ad);
  // Holds the answer back so that Destroy can come between the request and its reply. Without this
  // the load would be answered before LoadAd returned and "loaded" would be recorded.
  net->Hold();
  ad->LoadAd({});
  ad->Destroy();
  net->ReleaseHeld();
  EXPECT_TRUE(events.Seen().empty());
  EXPECT_FALSE(ad->IsLoaded());
}

TEST(SimulatedAdNetwork, WithADelayLoadsAreAnsweredLaterInOrder) {
  auto net = std::make_shared<SimulatedAdNetwork>();
  // With 0.05 seconds of delay LoadAd returns before its answer, hence the false IsLoaded right
  // after the requests. WaitIdle then blocks until both are answered, so the order can be checked
  // without sleeping.
  net->SetDelay(0.05);
  Events events;
  auto a = net->CreateInterstitialAd("a");
  auto b = net->CreateInterstitialAd("b");
  a->OnAdLoaded += [&] { events.Add("a"); };
  b->OnAdLoaded += [&] { events.Add("b"); };
  a->LoadAd({});
  b->LoadAd({});
  EXPECT_FALSE(a->IsLoaded());
  net->WaitIdle();
  EXPECT_EQ(events.Seen(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(b->IsLoaded());
}

TEST(SimulatedAdNetwork, InitialisationReportsOneReadyAdapterFromTheWorker) {
  auto net = std::make_shared<SimulatedAdNetwork>();
  InitializationStatus got;
  std::thread::id thread;
  // The callback writes these locals from the worker. They can be read below without a lock
  // because, with no delay, it has run by the time Initialize returns.
  net->Initialize([&](const InitializationStatus& s) {
    got = s;
    thread = std::this_thread::get_id();
  });
  ASSERT_EQ(got.getAdapterStatusMap().size(), 1u);
  EXPECT_EQ(got.getAdapterStatusMap().begin()->first, "SimulatedAdNetwork");
  EXPECT_EQ(got.getAdapterStatusMap().begin()->second.initializationState, AdapterState::Ready);
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_EQ(ToString(got), "{SimulatedAdNetwork: Ready (Simulated adapter)}");
}

TEST(SimulatedAdNetwork, AdvertsOutlivingTheirNetworkDoNothing) {
  // Declared outside the inner block so that the advert survives while the block's end drops the
  // test's reference to the network. Loading and showing afterwards must return quietly, without
  // even a failure event.
  std::shared_ptr<RewardedAd> ad;
  {
    auto net = std::make_shared<SimulatedAdNetwork>();
    ad = net->CreateRewardedAd("unit");
  }
  Events events;
  events.Watch(*ad);
  ad->LoadAd({});
  ad->Show();
  EXPECT_TRUE(events.Seen().empty());
}

}  // namespace
}  // namespace Brennik::Platform::Ads
