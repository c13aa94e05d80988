/*
 * Follows the way into the bonus game: the locked button's video offer, the unlock, the
 * explanation, and the change to a level and back. Each test starts in the Bonus scene once input
 * is open, taps buttons by name and checks which canvases exist at each stage. The unlock is read
 * from the saved store, under the key IsUnlockedOmake. Tests that begin unlocked write that key
 * before tapping the bonus button. Plain Tap is used where the middle of a transition matters, and
 * TapAndSettle where the end result is enough.
 */
#include <gtest/gtest.h>

#include "BonusHarness.h"
#include "ads/AdmobManager.h"
#include "bonus/OmakeManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/render/Canvas.h"
#include "platform/save/KeyValueStore.h"

using namespace Brennik;
using namespace Brennik::Testing;
using Platform::GameObject;
using Scripts::Ads::AdmobManager;
using Scripts::Ads::RewardTargetType;

namespace {

struct OmakeEntry : ::testing::Test {
  Harness h{BonusOptions()};
  void SetUp() override {
    h.LoadScene("Bonus");
    h.Step();
    ASSERT_TRUE(h.WaitInput(2));
  }
  // Asks whether the object exists, whatever its active state, unlike Shown.
  bool Exists(const std::string& name) { return h.world().Find(name, true) != nullptr; }
  bool Unlocked() { return h.store().LoadBool("IsUnlockedOmake"); }
  bool StepUntilExplained() {
    // Waits for both conditions at once, since the explanation has to be there and the offer gone.
    // The loop may also stop at its limit of 180 steps, so the condition is tested again for the
    // result.
    for (int i = 0; i < 180 && !(Exists("ExplainCanvas") && !Exists("AdCanvas")); ++i) h.Step();
    return Exists("ExplainCanvas") && !Exists("AdCanvas");
  }
  void Reward(RewardTargetType rtt) {
    // Sends the reward straight to the manager's event without showing a video, which lets a test
    // choose a type that the bonus offer does not ask for.
    AdmobManager::Instance()->OnCompWatchVideoAd().OnNext(rtt);
    h.Step();
  }
};

TEST_F(OmakeEntry, LockedTheBonusButtonOffersTheVideoAndTheOfferCanBeDeclined) {
  TapAndSettle(h, "OmakeButton");
  EXPECT_TRUE(Exists("AdCanvas"));
  EXPECT_FALSE(Exists("ExplainCanvas"));
  ASSERT_TRUE(h.Tap("DontWatchAd"));
  EXPECT_TRUE(Exists("AdCanvas")) << "hides first";
  ASSERT_TRUE(h.WaitInput(2));
  h.Step();
  EXPECT_FALSE(Exists("AdCanvas"));
  // Checks that no value was written at all; reading the flag as a bool could not tell a missing
  // key from a saved false.
  EXPECT_FALSE(h.store().HasKey("IsUnlockedOmake"));
}

TEST_F(OmakeEntry, OnlyARewardForTheBonusUnlocksIt) {
  TapAndSettle(h, "OmakeButton");
  Reward(RewardTargetType::WatchHint);
  Reward(RewardTargetType::WatchAnswer);
  EXPECT_FALSE(h.store().HasKey("IsUnlockedOmake"));
  EXPECT_TRUE(h.InputOpen()) << "the offer does not even start to close";

  Reward(RewardTargetType::ReleaseOmake);
  EXPECT_TRUE(Unlocked()) << "saved at once";
  EXPECT_TRUE(Exists("AdCanvas"));
  EXPECT_FALSE(Exists("ExplainCanvas")) << "the explanation comes once the offer has gone";
  ASSERT_TRUE(h.WaitInput(2));
  h.Step();
  EXPECT_FALSE(Exists("AdCanvas"));
  EXPECT_TRUE(Exists("ExplainCanvas"));
}

TEST_F(OmakeEntry, AWatchedVideoUnlocksTheBonusForGoodAcrossRuns) {
  TapAndSettle(h, "OmakeButton");
  ASSERT_TRUE(h.Tap("WatchAd"));
  auto& network = h.world().Service<Platform::Ads::AdNetwork>();
  // The video may need some frames to appear. The loop gives up after 120 steps, so the assertion
  // after it decides whether it really came up.
  for (int i = 0; i < 120 && !network.IsShowing(); ++i) h.Step();
  ASSERT_TRUE(network.IsShowing());
  ASSERT_TRUE(network.Watch());
  ASSERT_TRUE(StepUntilExplained());
  EXPECT_TRUE(Unlocked());

  // The saved data outlives the restart, so the same button now leads straight to the explanation.
  h.Restart("Bonus");
  h.Step();
  ASSERT_TRUE(h.WaitInput(2));
  TapAndSettle(h, "OmakeButton");
  EXPECT_TRUE(Exists("ExplainCanvas"));
  EXPECT_FALSE(Exists("AdCanvas"));
}

TEST_F(OmakeEntry, AVideoClosedEarlyLeavesTheOfferOpenAndTheBonusLocked) {
  TapAndSettle(h, "OmakeButton");
  ASSERT_TRUE(h.Tap("WatchAd"));
  auto& network = h.world().Service<Platform::Ads::AdNetwork>();
  for (int i = 0; i < 120 && !network.IsShowing(); ++i) h.Step();
  // Ends the video without Watch(), so no reward is given and nothing may be unlocked.
  ASSERT_TRUE(network.CloseShown());
  h.Step(3);
  ASSERT_TRUE(h.WaitInput(2));
  EXPECT_TRUE(Exists("AdCanvas"));
  EXPECT_FALSE(Exists("ExplainCanvas"));
  EXPECT_FALSE(h.store().HasKey("IsUnlockedOmake"));
}

TEST_F(OmakeEntry, StartingALevelGoesThroughTheBlackCover) {
  h.store().SaveBool("IsUnlockedOmake", true);
  TapAndSettle(h, "OmakeButton");
  ASSERT_TRUE(Exists("ExplainCanvas"));
  ASSERT_TRUE(h.Tap("StartDifficultButton"));
  ASSERT_TRUE(Exists("BlackCanvas"));
  // Looks in while the cover is still on its way: at 0.15 s the level must not exist yet and the
  // explanation must still be there.
  h.Wait(0.15);
  EXPECT_FALSE(Exists("DifficultLevel")) << "the cover is still coming";
  EXPECT_TRUE(Exists("ExplainCanvas"));
  // Once covered: the level is made and the explanation removed, then the cover hides.
  for (int i = 0; i < 60 && !Exists("DifficultLevel"); ++i) h.Step();
  ASSERT_TRUE(Exists("DifficultLevel"));
  EXPECT_TRUE(Exists("BlackCanvas"));
  // The level appears first and the explanation is gone a step later, so the two are checked on
  // different frames.
  h.Step();
  EXPECT_FALSE(Exists("ExplainCanvas"));
  EXPECT_FALSE(Exists("EasyLevel"));
  ASSERT_TRUE(h.WaitInput(2));
  h.Step();
  EXPECT_FALSE(Exists("BlackCanvas"));
  EXPECT_EQ(Scripts::UI::Title::Omake::OmakeManager::Instance()->_omakeLevel,
            Scripts::UI::Title::Omake::OmakeLevelType::Difficult);
}

TEST_F(OmakeEntry, GoingBackShowsTheExplanationAndRemovesTheLevelOnlyOnceItHasAppeared) {
  h.store().SaveBool("IsUnlockedOmake", true);
  TapAndSettle(h, "OmakeButton");
  TapAndSettle(h, "StartEasyButton");
  ASSERT_TRUE(Exists("EasyLevel"));
  // Leaves one difference found, so that the last check of this test can show that a new level
  // does not inherit it.
  TapAndSettle(h, "CupArea");
  ASSERT_TRUE(Shown(h, "CupMark0"));

  ASSERT_TRUE(h.Tap("BackToExplainButton"));
  ASSERT_TRUE(Exists("ExplainCanvas"));
  EXPECT_TRUE(Exists("EasyLevel"));
  h.Wait(0.15);
  EXPECT_TRUE(Exists("EasyLevel")) << "still there while the explanation appears";
  ASSERT_TRUE(h.WaitInput(2));
  h.Step();
  EXPECT_FALSE(Exists("EasyLevel"));
  auto* frame = h.world().Find("ExplainFrame", true);
  // By the time the old level is removed, the explanation must have finished fading in.
  EXPECT_FLOAT_EQ(frame->GetComponent<Platform::CanvasGroup>()->alpha, 1);

  // A new level canvas starts with nothing found.
  TapAndSettle(h, "StartEasyButton");
  ASSERT_TRUE(Exists("EasyLevel"));
  EXPECT_FALSE(Shown(h, "CupMark0"));
}

TEST_F(OmakeEntry, TheExplanationClosesBackToTheTitle) {
  h.store().SaveBool("IsUnlockedOmake", true);
  TapAndSettle(h, "OmakeButton");
  TapAndSettle(h, "ExplainCloseButton");
  EXPECT_FALSE(Exists("ExplainCanvas"));
  EXPECT_TRUE(h.InputOpen());
}

}  // namespace
