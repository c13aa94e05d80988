/*
 * Plays the spot-the-difference levels on their own, without the offer and explanation that lead
 * to them. Enter instantiates a level template, and tests then tap areas or call the manager that
 * Instance() returns. Results are read in three places: the check marks on screen, the isFind
 * flags in the manager, and the count of correct.wav plays. An object named OmakeClear signals a
 * finished level. Destroy the old level and step before entering another one, because marks and
 * areas are looked up by name.
 */
#include <gtest/gtest.h>

#include "BonusHarness.h"
#include "bonus/OmakeManager.h"

using namespace Brennik;
using namespace Brennik::Testing;
using Platform::GameObject;
using Scripts::UI::Title::Omake::OmakeManager;
using Easy = OmakeManager::EasyMistakeName;
using Difficult = OmakeManager::DifficultMistakeName;

namespace {

struct OmakeGame : ::testing::Test {
  Harness h{BonusOptions()};
  GameObject* level = nullptr;

  void SetUp() override {
    h.LoadScene("Bonus");
    h.Step();
  }
  // Keeps the new level in the fixture, so that tests can check what is placed under it and
  // destroy it later.
  void Enter(const std::string& templ) {
    level = h.Instantiate("templates/bonus/" + templ);
    h.Step();
    ASSERT_TRUE(h.WaitInput(1));
  }
  OmakeManager* Manager() { return OmakeManager::Instance(); }
};

TEST_F(OmakeGame, ALevelStartsWithNothingFoundAndNoCheckMarks) {
  Enter("EasyLevel.json");
  for (const char* mark : {"CupMark0", "ForkMark0", "LogoMark0", "LogoMark1"}) EXPECT_FALSE(Shown(h, mark)) << mark;
  for (auto& [name, set] : Manager()->easyFindSets) EXPECT_FALSE(set.isFind);
}

TEST_F(OmakeGame, ALevelStartsWithNothingFoundWhateverItsDataSays) {
  // If found flags from the data were kept, the single tap below could already complete the level.
  Enter("EasyLevelFoundInData.json");
  for (auto& [name, set] : Manager()->easyFindSets) EXPECT_FALSE(set.isFind);
  TapAndSettle(h, "CupArea");
  EXPECT_TRUE(Shown(h, "CupMark0"));
  EXPECT_EQ(CountNamed(h, "OmakeClear"), 0) << "the two not found yet are still to find";
}

TEST_F(OmakeGame, FindingTheThreeDifferencesInAnyOrderClearsTheLevelOnce) {
  const std::vector<std::vector<std::string>> orders = {{"Cup", "Fork", "Logo"}, {"Logo", "Cup", "Fork"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order[0] + " first");
    Enter("EasyLevel.json");
    // Both orders run in one harness, so plays add up and are compared with this starting value.
    // The first order starts at 0 and ends at 3; the second starts at 3 and ends at 6.
    const int before = Plays(h, "audio/se/correct.wav");
    for (std::size_t i = 0; i < order.size(); ++i) {
      // Checked ahead of each tap, so it also proves that two of three differences are not enough.
      EXPECT_EQ(CountNamed(h, "OmakeClear"), 0);
      TapAndSettle(h, order[i] + "Area");
      EXPECT_TRUE(Shown(h, order[i] + "Mark0"));
      EXPECT_EQ(Plays(h, "audio/se/correct.wav"), before + static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(Shown(h, "LogoMark1")) << "every check mark of a difference";
    ASSERT_EQ(CountNamed(h, "OmakeClear"), 1);
    EXPECT_EQ(h.world().Find("OmakeClear", true)->parent(), level) << "beside the manager's object";

    TapAndSettle(h, "CupArea");
    EXPECT_EQ(Plays(h, "audio/se/correct.wav"), before + 3) << "a found difference is ignored";
    EXPECT_EQ(CountNamed(h, "OmakeClear"), 1);
    h.world().Destroy(level);
    h.Step();
  }
}

TEST_F(OmakeGame, ADifferenceWithoutCheckMarksStillCountsTowardsTheClear) {
  Enter("DifficultLevel.json");
  // Four of the five differences leave the level open, and the fifth clears it. Each of the five
  // gives one sound, with or without a check mark.
  for (const char* area : {"BookArea", "YogurtArea", "DrinkArea", "CawArea"}) TapAndSettle(h, area);
  EXPECT_EQ(CountNamed(h, "OmakeClear"), 0);
  TapAndSettle(h, "TableArea");
  EXPECT_EQ(CountNamed(h, "OmakeClear"), 1);
  EXPECT_EQ(Plays(h, "audio/se/correct.wav"), 5);
}

TEST_F(OmakeGame, ANameOfTheOtherLevelOrOneTheLevelLacksIsRefusedAndChangesNothing) {
  Enter("EasyLevel.json");
  EXPECT_THROW(Manager()->OnFind(Difficult::Book), std::invalid_argument);
  // Swaps in a copy of the sets without Fork, leaving two entries. Fork is then a name of the
  // right level that has no entry, which gives out_of_range, whereas a name of the other level
  // gives invalid_argument.
  Manager()->easyFindSets = [&] {
    auto sets = Manager()->easyFindSets;
    Platform::OrderedDict<Easy, OmakeManager::FindSet> fewer;
    for (auto& [k, v] : sets)
      if (k != Easy::Fork) fewer.Add(k, v);
    return fewer;
  }();
  EXPECT_THROW(Manager()->OnFind(Easy::Fork), std::out_of_range);
  for (auto& [name, set] : Manager()->easyFindSets) EXPECT_FALSE(set.isFind);
  // A refused name must throw before any flag is set or sound played.
  EXPECT_EQ(Plays(h, "audio/se/correct.wav"), 0);

  h.world().Destroy(level);
  h.Step();
  Enter("DifficultLevel.json");
  // The first level's manager is gone by now, so Instance() has to return the one from the new
  // level before it is used.
  ASSERT_NE(Manager(), nullptr);
  EXPECT_THROW(Manager()->OnFind(Easy::Cup), std::invalid_argument);
}

TEST_F(OmakeGame, ViewAnswerRevealsEverythingSilentlyAndClosesTheMenu) {
  Enter("EasyLevel.json");
  TapAndSettle(h, "CupArea");
  TapAndSettle(h, "OmakeMenuButton");
  GameObject* menu = h.Find("OmakeMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parent(), h.Find("OmakeMenuButton")->parent()) << "a sibling of the menu button";

  ASSERT_TRUE(h.Tap("ViewAnswerButton"));
  for (const char* mark : {"CupMark0", "ForkMark0", "LogoMark0", "LogoMark1"}) EXPECT_TRUE(Shown(h, mark)) << mark;
  EXPECT_NE(h.Find("OmakeMenu"), nullptr) << "hides first";
  ASSERT_TRUE(h.WaitInput(2));
  h.Step();
  EXPECT_EQ(h.world().Find("OmakeMenu", true), nullptr);
  // The one play comes from the tap on the cup before the menu was opened; revealing the rest adds
  // none and does not count as a clear.
  EXPECT_EQ(Plays(h, "audio/se/correct.wav"), 1);
  EXPECT_EQ(CountNamed(h, "OmakeClear"), 0);

  // Fork was revealed and not found by the player, yet tapping it now does nothing, so a level
  // cannot be cleared after its answers were shown.
  TapAndSettle(h, "ForkArea");
  EXPECT_EQ(Plays(h, "audio/se/correct.wav"), 1);
  EXPECT_EQ(CountNamed(h, "OmakeClear"), 0);
}

TEST_F(OmakeGame, ClosingTheMenuLeavesTheFoundDifferencesAsTheyAre) {
  Enter("EasyLevel.json");
  TapAndSettle(h, "LogoArea");
  TapAndSettle(h, "OmakeMenuButton");
  TapAndSettle(h, "CloseOmakeMenuButton");
  EXPECT_EQ(h.world().Find("OmakeMenu", true), nullptr);
  EXPECT_TRUE(Shown(h, "LogoMark0"));
  EXPECT_FALSE(Shown(h, "CupMark0"));
  EXPECT_TRUE(Manager()->easyFindSets.at(Easy::Logo).isFind);
}

}  // namespace
