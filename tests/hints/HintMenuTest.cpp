// The hint menu and its buttons, driven by taps through the event system.
#include <gtest/gtest.h>

#include "hints/HintWorld.h"

namespace Brennik::Scripts::Hint::Testing {
namespace {
using State::StateName;

// The rewarded advert must be the only full-screen one here, or IsShowing() could answer for
// another. An interstitial would also send the app to the background, and that saves the release
// lists. Rewarded videos still play with these settings.
constexpr const char* kNoInterstitial = R"({"ads": {"doUseInterstitial": false, "doUseVideo": false}})";

TEST(HintFlow, FirstTapPlaysAVideoAndTheRewardOpensRecordsAndSavesTheHint) {
  HintWorld w(kNoInterstitial);
  w.Load();
  w.OpenMenu();
  EXPECT_TRUE(w.Active("HintButton/AdIcon"));
  EXPECT_TRUE(w.Active("AnswerButton/AdIcon"));

  // Log checks look only at what was written after this mark, so lines from loading and opening
  // the menu cannot satisfy them.
  auto mark = w.Mark();
  ASSERT_TRUE(w.h.Tap("HintButton"));
  EXPECT_TRUE(w.HasSince(mark, "Target Hint Name : Get_Milk"));
  EXPECT_EQ(w.admob().currentRewardTarget(), Ads::RewardTargetType::WatchHint);
  // The tap only names the target and asks for the video; a frame passes before it is expected on
  // screen. Until it has been watched, neither the panel nor the record may exist.
  w.h.Step(1);
  ASSERT_TRUE(w.network().IsShowing());
  EXPECT_EQ(w.h.Find("Hint_Get_Milk"), nullptr);
  EXPECT_EQ(w.release().hintReleaseStates.Get(HintName::Get_Milk), 0);

  ASSERT_TRUE(w.network().Watch());
  // Watching to the end does not open the panel by itself. The reward is acted on in the next
  // frame, hence no panel here and one after the Step below.
  EXPECT_EQ(w.h.Find("Hint_Get_Milk"), nullptr);
  w.h.Step(1);
  EXPECT_TRUE(w.HasSince(mark, "OpenHintPanel"));
  EXPECT_NE(w.h.Find("HintPanelCanvas/HintPanelFrame/HintContents/Hint_Get_Milk"), nullptr);
  EXPECT_EQ(w.release().hintReleaseStates.Get(HintName::Get_Milk), 1);
  // The record is checked both in memory and in the store, since the release has to be saved at
  // once and not only at pause or quit.
  EXPECT_EQ(w.SavedList("hintReleaseStates"), ListWith({{HintName::Get_Milk, 1}}));
  EXPECT_FALSE(w.Active("HintButton/AdIcon"));
  // The answer of the same topic is still locked.
  EXPECT_TRUE(w.Active("AnswerButton/AdIcon"));
  EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::Get_Milk), 0);
  EXPECT_EQ(w.SavedList("answerReleaseStates"), std::vector<int>(26, 0));

  // The panel closes with its own button; a second tap opens the hint without an advert.
  ASSERT_TRUE(w.h.WaitInput());
  ASSERT_TRUE(w.h.Tap("ClosePanelButton"));
  ASSERT_TRUE(w.h.WaitInput());
  EXPECT_EQ(w.h.Find("HintPanelCanvas"), nullptr);
  mark = w.Mark();
  // No Step follows this tap: a released hint opens straight away, without the frame that the
  // advert path needs.
  ASSERT_TRUE(w.h.Tap("HintButton"));
  EXPECT_FALSE(w.network().IsShowing());
  EXPECT_FALSE(w.HasSince(mark, "Didn't Load Reward Ad... Requesting..."));
  EXPECT_NE(w.h.Find("Hint_Get_Milk"), nullptr);
}

TEST(HintFlow, ReopenedMenuShowsTheReleasedHintWithoutIconAndANewTopicWithIcons) {
  auto store = Platform::NewMemoryStore();
  // The store is filled before the world loads, because the release manager takes its lists from
  // it at load.
  store->SaveIntList("hintReleaseStates", ListWith({{HintName::Get_Milk, 1}}));
  store->SaveIntList("answerReleaseStates", ListWith({{HintName::Get_Milk, 1}}));
  HintWorld w(kNoInterstitial, store);
  w.Load();
  w.OpenMenu();
  EXPECT_FALSE(w.Active("HintButton/AdIcon"));
  EXPECT_FALSE(w.Active("AnswerButton/AdIcon"));
  ASSERT_TRUE(w.h.Tap("CloseMenuButton"));
  ASSERT_TRUE(w.h.WaitInput());
  EXPECT_EQ(w.h.Find("HintMenuCanvas"), nullptr);

  // Finishing doGetMilk moves the current topic from Get_Milk to Use_Milk, which has no release
  // yet, so both icons must return when the menu is opened again.
  w.SetState(StateName::doGetMilk, 1);
  w.OpenMenu();
  EXPECT_TRUE(w.Active("HintButton/AdIcon"));
  EXPECT_TRUE(w.Active("AnswerButton/AdIcon"));
  auto mark = w.Mark();
  ASSERT_TRUE(w.h.Tap("AnswerButton"));
  EXPECT_TRUE(w.HasSince(mark, "Target Hint Name : Use_Milk"));
  EXPECT_EQ(w.admob().currentRewardTarget(), Ads::RewardTargetType::WatchAnswer);
  w.h.Step(1);
  w.network().Watch();
  w.h.Step(1);
  EXPECT_TRUE(w.HasSince(mark, "OpenAnswerPanel"));
  EXPECT_NE(w.h.Find("Answer_Use_Milk"), nullptr);
  EXPECT_EQ(w.SavedList("answerReleaseStates"), ListWith({{HintName::Get_Milk, 1}, {HintName::Use_Milk, 1}}));
  // Only the answer list gained Use_Milk; the hint list stays as it was seeded.
  EXPECT_EQ(w.SavedList("hintReleaseStates"), ListWith({{HintName::Get_Milk, 1}}));
}

TEST(HintFlow, WithEveryTopicDoneTheMenuShowsItsOtherContents) {
  HintWorld w(kNoInterstitial);
  w.Load();
  // These four states cover every topic that has states. Get_Hammer has none and is passed over,
  // so no topic is left.
  for (auto s : {StateName::doGetMilk, StateName::doUseMilk, StateName::doGetMoney, StateName::doUseMoney})
    w.SetState(s, 1);
  w.OpenMenu();
  EXPECT_TRUE(w.Active("AllDone"));
  EXPECT_FALSE(w.Active("HintButton"));
  EXPECT_FALSE(w.Active("AnswerButton"));

  // One state undone is enough: Get_Money needs both doGetMoney and doUseMoney, so it becomes the
  // current topic again.
  w.SetState(StateName::doUseMoney, 0);
  ASSERT_TRUE(w.h.Tap("CloseMenuButton"));
  w.OpenMenu();
  EXPECT_FALSE(w.Active("AllDone"));
  EXPECT_TRUE(w.Active("HintButton"));
}

TEST(HintFlow, OtherRewardsOpenNothing) {
  HintWorld w(kNoInterstitial);
  w.Load();
  w.OpenMenu();
  // A reward for the bonus game, and one for an answer, reach the hint button too.
  for (auto target : {Ads::RewardTargetType::ReleaseOmake, Ads::RewardTargetType::WatchAnswer}) {
    // The advert is started directly with a chosen target instead of through a button, so that
    // each reward arrives while both menu buttons are listening. Each button has to compare the
    // target before it acts.
    w.admob().RewardBasedVideoShow(target);
    w.h.Step(1);
    ASSERT_TRUE(w.network().Watch());
    w.h.Step(2);
  }
  EXPECT_EQ(w.h.Find("Hint_Get_Milk"), nullptr);
  EXPECT_EQ(w.release().hintReleaseStates.Get(HintName::Get_Milk), 0);
  EXPECT_TRUE(w.Active("HintButton/AdIcon"));
  // The answer button took the WatchAnswer reward.
  EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::Get_Milk), 1);
  EXPECT_NE(w.h.Find("Answer_Get_Milk"), nullptr);
}

TEST(HintFlow, TestModeOpensAtOnceAndStillRecords) {
  HintWorld w(R"({"ads": {"doUseInterstitial": false}, "hints": {"isTestMode": true}})");
  w.Load();
  w.OpenMenu();
  // The count is taken after the menu has opened, so that any load from then on is due to the tap.
  // Test mode must skip the advert but not the record.
  const int loads = w.sim().loadCount();
  ASSERT_TRUE(w.h.Tap("HintButton"));
  EXPECT_FALSE(w.network().IsShowing());
  EXPECT_FALSE(w.Dialog("AdLoadingCanvas"));
  EXPECT_EQ(w.sim().loadCount(), loads);
  EXPECT_NE(w.h.Find("Hint_Get_Milk"), nullptr);
  EXPECT_EQ(w.SavedList("hintReleaseStates"), ListWith({{HintName::Get_Milk, 1}}));
}

TEST(HintFlow, AFailedAdvertLeavesTheHintLocked) {
  HintWorld w(kNoInterstitial);
  w.Load();
  w.OpenMenu();
  // Fill is switched off only once the menu is open, so the failure meets the tap itself. The long
  // wait below leaves time for the loading to give up and the failure dialog to appear.
  w.sim().SetFill(false);
  ASSERT_TRUE(w.h.Tap("HintButton"));
  w.h.Wait(7);
  EXPECT_TRUE(w.Dialog("FailedToGetAdCanvas"));
  EXPECT_EQ(w.h.Find("Hint_Get_Milk"), nullptr);
  EXPECT_TRUE(w.Active("HintButton/AdIcon"));
  EXPECT_EQ(w.SavedList("hintReleaseStates"), std::vector<int>(26, 0));
}

TEST(HintFlow, ARewardAfterTheMenuHasGoneReleasesNothing) {
  HintWorld w(kNoInterstitial);
  w.Load();
  w.OpenMenu();
  ASSERT_TRUE(w.h.Tap("HintButton"));
  w.h.Step(1);
  ASSERT_TRUE(w.network().IsShowing());
  // The menu goes while the video is still playing, and the Step lets the destruction finish
  // before the reward arrives. With the button gone, nothing may be released or saved.
  w.h.world().Destroy(w.h.Find("HintMenuCanvas"));
  w.h.Step(1);
  w.network().Watch();
  w.h.Step(2);
  EXPECT_EQ(w.h.Find("Hint_Get_Milk"), nullptr);
  EXPECT_EQ(w.SavedList("hintReleaseStates"), std::vector<int>(26, 0));
}

TEST(HintFlow, TheAdvertOverlayTakesEveryTouchWhileUp) {
  HintWorld w(kNoInterstitial);
  w.Load();
  w.OpenMenu();
  ASSERT_TRUE(w.h.Tap("HintButton"));
  w.h.Step(1);
  ASSERT_TRUE(w.network().IsShowing());
  auto mark = w.Mark();
  // Tap() succeeds even though the overlay takes the touch, so its result proves nothing about the
  // menu. The proof is that HintMenuCanvas is still there after the wait.
  ASSERT_TRUE(w.h.Tap("CloseMenuButton"));
  w.h.Wait(0.5);
  EXPECT_NE(w.h.Find("HintMenuCanvas"), nullptr);
  // The mark was taken after the first tap on HintButton, so a match here would mean that a second
  // touch got through to it.
  EXPECT_FALSE(w.HasSince(mark, "Target Hint Name : Get_Milk"));
  // Its close button ends it early: no reward.
  ASSERT_TRUE(w.h.Tap("AdCloseButton"));
  w.h.Step(1);
  EXPECT_FALSE(w.network().IsShowing());
  EXPECT_EQ(w.h.Find("AdOverlay"), nullptr);
  EXPECT_EQ(w.h.Find("Hint_Get_Milk"), nullptr);
  EXPECT_TRUE(w.HasSince(mark, "Close reward ad"));
}

}  // namespace
}  // namespace Brennik::Scripts::Hint::Testing
