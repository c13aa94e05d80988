// The current topic and the release records.
#include <gtest/gtest.h>

#include "hints/HintWorld.h"
#include "platform/app/Application.h"
#include "support/ProbeStore.h"

namespace Brennik::Scripts::Hint::Testing {
namespace {
using State::StateName;

// The current topic is the first in the fixture's order with a state that is not exactly 1. With
// 1, 1, 1, 0 the two milk topics are done, Get_Hammer has no states and is passed over, and
// Get_Money still lacks doUseMoney, so Get_Money is the answer.
TEST(CurrentTopic, IsTheFirstTopicNotDoneComputedAtEveryCall) {
  struct Case {
    const char* what;
    int getMilk, useMilk, getMoney, useMoney;
    HintName expected;
  };
  const Case cases[] = {
      {"nothing done", 0, 0, 0, 0, HintName::Get_Milk},
      {"first done", 1, 0, 0, 0, HintName::Use_Milk},
      {"2 is not done", 2, 0, 0, 0, HintName::Get_Milk},
      {"later topics done do not count", 0, 1, 1, 1, HintName::Get_Milk},
      {"an empty list is passed over", 1, 1, 0, 0, HintName::Get_Money},
      {"every state of a topic must hold", 1, 1, 1, 0, HintName::Get_Money},
      {"all done", 1, 1, 1, 1, HintName::NoHint},
  };
  // One world serves all the cases, which would expose an answer remembered from an earlier call.
  // Each case sets all four states, so nothing carries over from the case before.
  HintWorld w;
  w.Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w.SetState(StateName::doGetMilk, c.getMilk);
    w.SetState(StateName::doUseMilk, c.useMilk);
    w.SetState(StateName::doGetMoney, c.getMoney);
    w.SetState(StateName::doUseMoney, c.useMoney);
    EXPECT_EQ(w.hints().GetCurrenHintName(), c.expected);
  }
}

TEST(CurrentTopic, PanelsOpenWithTheirContentsAndNoHintOpensNothing) {
  HintWorld w;
  w.Load();
  // Panels are created as new objects, so an unchanged number of roots shows that NoHint did not
  // leave even an empty canvas behind.
  const auto roots = w.h.world().roots().size();
  w.hints().CreateHintUI(HintName::NoHint);
  w.hints().CreateAnswerUI(HintName::NoHint);
  EXPECT_EQ(w.h.world().roots().size(), roots);

  w.hints().CreateAnswerUI(HintName::Use_Milk);
  EXPECT_NE(w.h.Find("HintPanelCanvas/HintPanelFrame/HintContents/Answer_Use_Milk"), nullptr);
  EXPECT_EQ(w.h.Find("Hint_Use_Milk"), nullptr);
}

TEST(ReleaseRecords, MissingListsAreCreatedWithZerosWithoutTheDamageMessage) {
  HintWorld w;
  w.Load();
  EXPECT_EQ(w.SavedList("hintReleaseStates"), std::vector<int>(26, 0));
  EXPECT_EQ(w.SavedList("answerReleaseStates"), std::vector<int>(26, 0));
  // A list that was never saved is a normal first start and not damage, so it is filled with zeros
  // without the message.
  EXPECT_EQ(w.h.log().Count("データの破損を確認しました。再作成します。"), 0);
  EXPECT_EQ(w.release().hintReleaseStates.Count(), 26u);
  EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::Use_Money), 0);
}

TEST(ReleaseRecords, EachListIsLoadedOrRecreatedOnItsOwn) {
  struct Case {
    const char* what;
    std::string hintText;  // saved JSON, empty for absent
    int expectedDamage;
  };
  // The ones stand at indexes 1, 7 and 25. The checks below tie them to three names, so a shift by
  // one place or a lost last entry would show.
  const std::string sound = "[0,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]";
  // Every case spoils only the hint list, and the damage count covers both lists. A count of 1
  // therefore also shows that the sound answer list raised no message.
  const Case cases[] = {
      {"25 entries", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]", 1},
      {"27 entries", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]", 1},
      {"not a list", "{\"Balloon\": 1}", 1},
      {"not JSON", "garbage", 1},
      {"a number beyond a double", "[1e999,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]", 1},
      {"absent", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto store = Platform::NewMemoryStore();
    // SaveText writes the raw text, which lets malformed content reach the loader; SaveIntList
    // could only produce proper lists.
    if (!c.hintText.empty()) store->SaveText("hintReleaseStates", c.hintText);
    store->SaveText("answerReleaseStates", sound);
    HintWorld w("{}", store);
    w.Load();
    EXPECT_EQ(w.h.log().Count("データの破損を確認しました。再作成します。"), c.expectedDamage);
    // Nothing has asked for a save yet, so the recreated list must have been written during
    // loading.
    EXPECT_EQ(w.SavedList("hintReleaseStates"), std::vector<int>(26, 0));
    for (const auto& [name, value] : w.release().hintReleaseStates) EXPECT_EQ(value, 0);
    // The sound answer list is loaded unchanged, flag by flag.
    EXPECT_EQ(w.SavedList("answerReleaseStates"),
              ListWith({{HintName::Balloon, 1}, {HintName::Get_Bottle, 1}, {HintName::Use_Money, 1}}));
    EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::Balloon), 1);
    EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::Get_Bottle), 1);
    EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::Use_Money), 1);
    EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::CawMark), 0);
  }
}

TEST(ReleaseRecords, ADamagedAnswerListDoesNotTouchASoundHintList) {
  auto store = Platform::NewMemoryStore();
  store->SaveIntList("hintReleaseStates", ListWith({{HintName::Get_Bottle, 1}}));
  // Two entries instead of 26 make this list damaged, although both values are valid flags.
  store->SaveIntList("answerReleaseStates", {1, 1});
  HintWorld w("{}", store);
  w.Load();
  EXPECT_EQ(w.h.log().Count("データの破損を確認しました。再作成します。"), 1);
  EXPECT_EQ(w.release().hintReleaseStates.Get(HintName::Get_Bottle), 1);
  EXPECT_EQ(w.SavedList("answerReleaseStates"), std::vector<int>(26, 0));
}

TEST(ReleaseRecords, AListThatCannotBeReadIsNeverSavedOver) {
  for (const char* key : {"hintReleaseStates", "answerReleaseStates"}) {
    SCOPED_TRACE(key);
    // The probe is given the key whose reading is to fail. Seeding and the final checks go through
    // inner(), which reaches the stored data past the probe.
    auto store = std::make_shared<Brennik::Testing::ProbeStore>(key);
    const auto hints = ListWith({{HintName::Medal, 1}});
    const auto answers = ListWith({{HintName::Pudding, 1}});
    store->inner().SaveIntList("hintReleaseStates", hints);
    store->inner().SaveIntList("answerReleaseStates", answers);
    HintWorld w(R"({"ads": {"doUseInterstitial": false}})", store);
    w.Load();
    // After a failed read there may be no manager, hence the test for null. If there is one, even
    // direct saves must leave both stored lists alone.
    if (auto* r = HintReleaseManager::Instance()) {
      r->SaveHintReleaseStates();
      r->SaveAnswerReleaseStates();
    }
    // Pause and quit are the moments at which the lists are otherwise saved without being asked,
    // so both are tried as well.
    w.h.Pause();
    w.h.app().Quit();
    EXPECT_EQ(store->inner().LoadIntList("hintReleaseStates"), hints);
    EXPECT_EQ(store->inner().LoadIntList("answerReleaseStates"), answers);
  }
}

TEST(ReleaseRecords, ADuplicateOnItsWayOutSavesNothing) {
  HintWorld w(R"({"ads": {"doUseInterstitial": false}})");
  w.Load();
  w.release().hintReleaseStates[HintName::Medal] = 1;
  w.release().SaveHintReleaseStates();
  // The duplicate is already marked for destruction when AddComponent returns, but it stays in the
  // world for now. No Step may come between here and the pause, or it would be gone before it
  // could save anything.
  auto* second = w.h.world().Spawn("SecondRelease")->AddComponent<HintReleaseManager>();
  ASSERT_NE(second, &w.release());
  ASSERT_TRUE(second->gameObject()->isPendingDestroy());
  // The app leaves before the duplicate is gone: its empty lists must not win.
  w.h.app().Pause();
  w.h.app().Quit();
  EXPECT_EQ(w.SavedList("hintReleaseStates"), ListWith({{HintName::Medal, 1}}));
  EXPECT_EQ(w.SavedList("answerReleaseStates"), std::vector<int>(26, 0));
}

TEST(ReleaseRecords, SavingWritesTheWholeListAndPauseAndQuitSaveBoth) {
  // No interstitial: its own trip to the background would save too.
  HintWorld w(R"({"ads": {"doUseInterstitial": false}})");
  w.Load();
  w.release().hintReleaseStates[HintName::Get_Bottle] = 1;
  w.release().SaveHintReleaseStates();
  EXPECT_EQ(w.SavedList("hintReleaseStates"), ListWith({{HintName::Get_Bottle, 1}}));

  // Both flags are changed in memory only, so their presence in the store afterwards can come from
  // nothing but the pause.
  w.release().hintReleaseStates[HintName::Medal] = 1;
  w.release().answerReleaseStates[HintName::Pudding] = 1;
  w.h.Pause();
  EXPECT_EQ(w.SavedList("hintReleaseStates"), ListWith({{HintName::Get_Bottle, 1}, {HintName::Medal, 1}}));
  EXPECT_EQ(w.SavedList("answerReleaseStates"), ListWith({{HintName::Pudding, 1}}));

  // Resume only logs.
  w.release().answerReleaseStates[HintName::Cookie] = 1;
  // The count before resuming is kept because the earlier pause has logged the same text. Cookie,
  // set just above, must stay out of the store until the quit.
  const int pauses = w.h.log().Count("OnApplicationPause");
  w.h.Resume();
  EXPECT_GT(w.h.log().Count("OnApplicationPause"), pauses);
  EXPECT_EQ(w.SavedList("answerReleaseStates"), ListWith({{HintName::Pudding, 1}}));

  w.h.app().Quit();
  EXPECT_EQ(w.SavedList("answerReleaseStates"), ListWith({{HintName::Pudding, 1}, {HintName::Cookie, 1}}));
}

TEST(ReleaseRecords, FlagsAreReadAfreshWhenTheSceneIsLoadedAgain) {
  HintWorld w;
  w.Load();
  w.release().answerReleaseStates[HintName::IceColor] = 1;
  w.release().SaveAnswerReleaseStates();
  // Loading the scene again makes the records come from the store. The same topic is checked in
  // both lists to show that a released answer does not leak into the hints.
  w.h.LoadScene("HintGame");
  w.h.Step(2);
  EXPECT_EQ(w.release().answerReleaseStates.Get(HintName::IceColor), 1);
  EXPECT_EQ(w.release().hintReleaseStates.Get(HintName::IceColor), 0);
}

}  // namespace
}  // namespace Brennik::Scripts::Hint::Testing
