// The network's main-thread side in a world: executor, overlay, banners, the trip to the background.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/ads/AdNetwork.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/EventTrigger.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "support/Harness.h"

namespace Brennik::Platform::Ads {
namespace {

// Keeps the whole history of pause calls, true for leaving and false for coming back, so a test
// can check order and number and not just the last state.
class PauseRecorder : public Component {
 public:
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Gives each test its own world with an EventSystem, so taps reach the objects in it, and a
// recorder listening before any advert is shown.
struct World1 {
  Testing::Harness h;
  AdNetwork& net() { return h.world().Service<AdNetwork>(); }
  PauseRecorder* pauses = nullptr;
  World1() {
    h.world().Spawn("EventSystem")->AddComponent<EventSystem>();
    pauses = h.world().Spawn("Recorder")->AddComponent<PauseRecorder>();
  }
  // A button under where the overlay goes.
  int* AddButton() {
    // Static because the click handler captures nothing and the returned pointer has to outlive
    // this call. Setting it to 0 on each call keeps clicks from an earlier test out of the count.
    static int clicks;
    clicks = 0;
    auto* canvas = h.world().Spawn("GameCanvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    auto* button = h.world().Spawn("GameButton", canvas, true);
    static_cast<RectTransform*>(button->transform())->sizeDelta = {540, 960};
    button->AddComponent<Image>();
    button->AddComponent<EventTrigger>()->triggers.push_back(
        {EventTriggerType::PointerClick, [](const PointerEventData&) { ++clicks; }});
    return &clicks;
  }
  // The handlers hold references to the caller's counters, so these must live as long as the
  // advert can report; they are atomic because events may come from the network's worker thread.
  // Handlers are added before LoadAd so that nothing is missed. With no delay set the load is
  // answered by the time LoadAd returns, so callers can Show straight away.
  std::shared_ptr<RewardedAd> LoadedRewarded(std::atomic<int>& earned, std::atomic<int>& closed) {
    auto ad = net().Sdk().CreateRewardedAd("unit-r");
    ad->OnUserEarnedReward += [&](const Reward&) { ++earned; };
    ad->OnAdClosed += [&] { ++closed; };
    ad->LoadAd({});
    return ad;
  }
};

TEST(AdNetwork, ExecutorRunsPostedWorkOnTheMainThreadNextFrame) {
  World1 w;
  std::atomic<bool> ran{false};
  std::thread::id where;
  // The join ends the posting thread before the first check, so a false value there means the work
  // is waiting for a frame, not that the thread is slow. The plain thread id needs no lock: it is
  // written during Step on this same thread.
  std::thread([&] { w.net().ExecuteInUpdate([&] { where = std::this_thread::get_id(), ran = true; }); }).join();
  EXPECT_FALSE(ran);
  w.h.Step(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(where, std::this_thread::get_id());
}

TEST(AdNetwork, OverlayCoversTheGameTakesEveryTouchAndClosesWithItsButton) {
  World1 w;
  int* clicks = w.AddButton();
  ASSERT_TRUE(w.h.Tap("GameButton"));
  ASSERT_EQ(*clicks, 1);

  std::atomic<int> earned{0}, closed{0};
  auto ad = w.LoadedRewarded(earned, closed);
  ad->Show();
  ASSERT_TRUE(w.net().IsShowing());
  auto* overlay = w.h.Find("AdOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetComponent<Canvas>()->sortingOrder, AdNetwork::kOverlaySortingOrder);
  EXPECT_EQ(w.h.Find("AdOverlay/AdCountdown")->GetComponent<Text>()->text, "5");

  // This point lies within the 540 by 960 game button but away from the close button. The count
  // staying at 1 shows that the overlay took the touch.
  ASSERT_TRUE(w.h.TapAt({100, 800}));
  EXPECT_EQ(*clicks, 1);
  // Slightly over one second, so the countdown has passed exactly one whole second and reads 4
  // instead of 5.
  w.h.Wait(1.05);
  EXPECT_EQ(w.h.Find("AdOverlay/AdCountdown")->GetComponent<Text>()->text, "4");
  // Headless the countdown earns nothing by itself: the play script says.
  w.h.Wait(5);
  // About 6.05 seconds have gone by, more than the five of the countdown, so a reward tied to it
  // would have been counted by now.
  EXPECT_EQ(earned, 0);

  ASSERT_TRUE(w.h.Tap("AdCloseButton"));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(earned, 0);
  EXPECT_FALSE(w.net().IsShowing());
  EXPECT_EQ(w.h.Find("AdOverlay"), nullptr);
  ASSERT_TRUE(w.h.Tap("GameButton"));
  EXPECT_EQ(*clicks, 2);
}

TEST(AdNetwork, InAWindowTheCountdownEarnsTheReward) {
  World1 w;
  w.net().SetAutoEarn(true);
  std::atomic<int> earned{0}, closed{0};
  auto ad = w.LoadedRewarded(earned, closed);
  ad->Show();
  // 4.9 seconds stays just short of the five second countdown and the further 0.3 takes it to 5.2,
  // so the two checks bracket the moment of the reward.
  w.h.Wait(4.9);
  EXPECT_EQ(earned, 0);
  w.h.Wait(0.3);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(closed, 0);
  // Closing after the countdown must not pay a second time, so earned stays at 1. With nothing
  // left on screen, Watch then returns false.
  EXPECT_TRUE(w.net().CloseShown());
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(w.net().Watch());
}

TEST(AdNetwork, AFullScreenAdvertSendsTheAppToTheBackgroundWhileUp) {
  World1 w;
  std::atomic<int> earned{0}, closed{0};
  auto ad = w.LoadedRewarded(earned, closed);
  ad->Show();
  EXPECT_TRUE(w.pauses->calls.empty());
  // Show alone does not report the pause; it arrives with the next frame.
  w.h.Step(1);
  EXPECT_EQ(w.pauses->calls, std::vector<bool>{true});
  // Watch both earns the reward and closes the advert. The return from the background is reported
  // before it comes back, since no frame is stepped before the check.
  ASSERT_TRUE(w.net().Watch());
  EXPECT_EQ(w.pauses->calls, (std::vector<bool>{true, false}));
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(closed, 1);

  // Closed before its pause came: the game still sees both halves, in order.
  auto second = w.LoadedRewarded(earned, closed);
  second->Show();
  // No frame has run since Show, so the pause is still pending. Closing delivers true and then
  // false at once, which keeps the calls in pairs.
  ASSERT_TRUE(w.net().CloseShown());
  EXPECT_EQ(w.pauses->calls, (std::vector<bool>{true, false, true, false}));
  // Two further frames show that the pending pause was used up by closing and is not delivered
  // again late.
  w.h.Step(2);
  EXPECT_EQ(w.pauses->calls.size(), 4u);
}

TEST(AdNetwork, BannersAreDrawnInStripsAndCanBeHiddenAndRemoved) {
  World1 w;
  auto top = w.net().Sdk().CreateBannerView("unit-b", w.net().AnchoredAdaptiveBannerSize(w.net().FullWidth()),
                                            AdPosition::Top);
  top->Show();
  EXPECT_EQ(w.h.Find("AdBannerTop"), nullptr);  // not loaded yet
  top->LoadAd({});
  top->Show();
  ASSERT_NE(w.h.Find("AdBannerTop/AdBannerStrip"), nullptr);
  EXPECT_EQ(top->size().width, 540);
  // Hide takes the strip off the screen but keeps the loaded advert, so the next Show brings it
  // back without another LoadAd.
  top->Hide();
  EXPECT_EQ(w.h.Find("AdBannerTop"), nullptr);
  top->Show();
  EXPECT_NE(w.h.Find("AdBannerTop"), nullptr);
  top->Destroy();
  w.h.Step(1);
  EXPECT_EQ(w.h.world().Find("AdBannerTop", true), nullptr);
}

}  // namespace
}  // namespace Brennik::Platform::Ads
