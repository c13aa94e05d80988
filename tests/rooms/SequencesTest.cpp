#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/GiveMilkAnim.h"
#include "rooms/GiveMoneyAnim.h"
#include "rooms/RoomsHarness.h"
#include "rooms/SmartphoneAnim.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using State::ItemName;
using State::StateName;

// The counter: milk for the bowl, a coin for the slot (its handler leads to the Hall), the
// smartphone with three characters and a push button. The black screen fades in and out in 0.5 s.
class SequencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.LoadScene("Base");
    h.Instantiate("templates/test/Counter.json");
    h.Step(1);
  }
  void Hold(ItemName item, StateName getState) {
    States()[getState] = 1;
    h.Step(1);
    Bar().TapButton(item, false);
  }
  std::string SpriteOf(const std::string& name) {
    auto* r = h.world().Find(name, true)->GetComponent<Platform::SpriteRenderer>();
    return r->sprite ? r->sprite->path : "none";
  }
  bool Black() { return h.world().Find("BlackCanvas") != nullptr; }
  int SavedState(const char* name) {
    auto saved = Saved(h.store(), "AllStates");
    return saved.contains(name) ? saved[name].get<int>() : -1;
  }
  // Time since the tap, in whole frames.
  void WaitUntil(double& now, double t) {
    h.Wait(t - now);
    now = t;
  }

  Harness h{RoomsOptions()};
};

TEST_F(SequencesTest, GivingMilkWritesAndSavesOnlyAtFullBlack) {
  Hold(ItemName::Milk, StateName::doGetMilk);
  ASSERT_TRUE(h.Tap("doUseMilk"));
  double now = 0;
  EXPECT_TRUE(Gate().IsAnimating());
  EXPECT_FALSE(h.InputOpen());
  EXPECT_EQ(Plays(h.audio(), "audio/se/milk.wav"), 1);
  EXPECT_EQ(SpriteOf("Bowl"), "sprites/rooms/milk_put.svg");
  EXPECT_TRUE(Black());  // there, still transparent
  // None of the ordinary reaction: no touch sound, no own state written.
  EXPECT_EQ(Plays(h.audio(), "audio/se/tap.wav"), 0);
  EXPECT_NE(StateOf(StateName::doUseMilk), 7);

  WaitUntil(now, 2.4);  // 2 s, then most of the fade-in
  EXPECT_EQ(StateOf(StateName::doUseMilk), 0);
  WaitUntil(now, 2.55);
  EXPECT_EQ(StateOf(StateName::doUseMilk), 1);
  EXPECT_EQ(SavedState("doUseMilk"), 1);
  EXPECT_EQ(h.Find("ItemMilk"), nullptr);  // used up
  EXPECT_FALSE(h.InputOpen());

  WaitUntil(now, 3.9);  // 1 s at full black, then most of the fade-out
  EXPECT_FALSE(h.InputOpen());
  EXPECT_TRUE(Black());
  WaitUntil(now, 4.1);
  EXPECT_TRUE(h.InputOpen());
  EXPECT_FALSE(Gate().IsAnimating());
  EXPECT_FALSE(Black());
  EXPECT_NE(h.Find("Counter"), nullptr);
}

TEST_F(SequencesTest, GivingMoneyChangesTheRoomBehindTheBlackScreen) {
  Hold(ItemName::Money, StateName::doGetMoney);
  ASSERT_TRUE(h.Tap("doUseMoney"));
  double now = 0;
  EXPECT_EQ(Plays(h.audio(), "audio/se/money.wav"), 1);
  EXPECT_EQ(SpriteOf("Slot"), "sprites/rooms/money_put.svg");

  WaitUntil(now, 2.55);
  EXPECT_EQ(StateOf(StateName::doUseMoney), 1);
  EXPECT_EQ(SavedState("doUseMoney"), 1);
  EXPECT_EQ(Plays(h.audio(), "audio/se/milk.wav"), 1);  // the sound at full black
  EXPECT_NE(h.Find("Counter"), nullptr);

  WaitUntil(now, 3.6);  // the move came at full black
  EXPECT_EQ(h.Find("Counter"), nullptr);
  EXPECT_NE(h.Find("Hall"), nullptr);
  EXPECT_TRUE(Black());
  EXPECT_FALSE(h.InputOpen());

  WaitUntil(now, 4.1);
  EXPECT_TRUE(h.InputOpen());
  EXPECT_FALSE(Black());
  EXPECT_NE(h.Find("Hall"), nullptr);
}

TEST_F(SequencesTest, GivingWithoutTheItemIsRefused) {
  ASSERT_TRUE(h.Tap("doUseMilk"));
  EXPECT_TRUE(LoggedInOrder(h.log(), {"アイテムが足りません", "Invalid"}));
  EXPECT_FALSE(Gate().IsAnimating());
  EXPECT_FALSE(Black());
}

TEST_F(SequencesTest, TheSmartphoneShowsACharacterEachSecondThenPutsEverythingBack) {
  const auto savedBefore = h.store().LoadText("AllStates");
  auto shown = [&](int i) { return h.world().Find("Chara" + std::to_string(i), true)->activeSelf(); };
  EXPECT_FALSE(shown(1));
  ASSERT_TRUE(h.Tap("SmartphoneAnim"));
  double now = 0;
  EXPECT_FALSE(h.world().Find("ToolPanel", true)->activeSelf());
  EXPECT_FALSE(h.world().Find("ItemPanel", true)->activeSelf());
  EXPECT_FALSE(h.world().Find("MovePanel", true)->activeSelf());
  EXPECT_FALSE(h.world().Find("PlayIcon", true)->activeSelf());
  EXPECT_FALSE(h.InputOpen());

  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    WaitUntil(now, i - 0.05);
    EXPECT_FALSE(shown(i));
    WaitUntil(now, i + 0.05);
    EXPECT_TRUE(shown(i));
    EXPECT_EQ(Plays(h.audio(), "audio/se/chara.wav"), i);
  }
  WaitUntil(now, 3.95);
  EXPECT_FALSE(Black());
  WaitUntil(now, 4.05);
  EXPECT_TRUE(Black());
  EXPECT_TRUE(shown(3));

  WaitUntil(now, 4.6);  // fully black: everything back
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shown(i));
  EXPECT_TRUE(h.world().Find("ToolPanel", true)->activeSelf());
  EXPECT_TRUE(h.world().Find("ItemPanel", true)->activeSelf());
  EXPECT_TRUE(h.world().Find("MovePanel", true)->activeSelf());
  EXPECT_TRUE(h.world().Find("PlayIcon", true)->activeSelf());
  EXPECT_FALSE(h.InputOpen());

  WaitUntil(now, 5.15);
  EXPECT_TRUE(h.InputOpen());
  EXPECT_FALSE(Black());
  EXPECT_EQ(h.store().LoadText("AllStates"), savedBefore);

  // It can be played again.
  ASSERT_TRUE(h.Tap("SmartphoneAnim"));
  EXPECT_FALSE(h.InputOpen());
}

TEST_F(SequencesTest, APushButtonShowsItsPictureOnlyWhilePressed) {
  auto* renderer = h.Find("PushButton")->GetComponent<Platform::SpriteRenderer>();
  EXPECT_FALSE(renderer->enabled());
  for (int press = 1; press <= 2; ++press) {
    ASSERT_TRUE(h.Press("PushButton"));
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(Plays(h.audio(), "audio/se/push.wav"), press);
    ASSERT_TRUE(h.Release("PushButton"));
    EXPECT_FALSE(renderer->enabled());
  }
}

// Sequences whose editor data lacks what they need: reported, and input is never left closed.
class BrokenSequenceTest : public SequencesTest {
 protected:
  template <class T>
  T& Make(const std::string& name) {
    auto* o = h.world().Spawn(name, h.Find("Counter"));
    o->transform()->localPosition = {0, -0.5f, 0};
    auto* box = o->AddComponent<Platform::BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    box->hasSize = true;
    return *o->AddComponent<T>();
  }
  Platform::Assets& Assets() { return h.world().Service<Platform::Assets>(); }
};

TEST_F(BrokenSequenceTest, AMilkSequenceWithoutItsRendererDoesNotStart) {
  auto& milk = Make<Room::GiveMilkAnim>("Jug");
  milk._blackCanvasPrefab = Assets().LoadTemplate("templates/BlackCanvas.json");
  h.Step(1);
  ASSERT_TRUE(h.Tap("Jug"));
  EXPECT_TRUE(h.log().Contains("GiveMilkAnim on \"Counter/Jug\": _blackCanvasPrefab and _milkSpriteRen must be set"));
  EXPECT_FALSE(Gate().IsAnimating());
  EXPECT_TRUE(h.InputOpen());
  EXPECT_FALSE(Black());
}

// A black screen whose template is the wrong one (nothing to fade): the sequence cannot go on, and
// it must not leave the gate closed behind it.
TEST_F(BrokenSequenceTest, AMilkSequenceWithTheWrongBlackScreenGivesInputBack) {
  auto& milk = Make<Room::GiveMilkAnim>("Jug");
  milk._blackCanvasPrefab = Assets().LoadTemplate("templates/services/Camera.json");
  milk._milkSpriteRen = h.Find("Bowl")->GetComponent<Platform::SpriteRenderer>();
  h.Step(1);
  ASSERT_TRUE(h.Tap("Jug"));
  EXPECT_TRUE(Gate().IsAnimating());
  h.Wait(2.2);
  EXPECT_TRUE(h.log().Contains("the first child of a pop-up carries no DOTweenSetting"));
  EXPECT_FALSE(Gate().IsAnimating());
  EXPECT_TRUE(h.InputOpen());
}

TEST_F(BrokenSequenceTest, AMoneySequenceWithoutItsHandlerStillClearsTheScreen) {
  auto& money = Make<Room::GiveMoneyAnim>("Coin");
  money._blackCanvasPrefab = Assets().LoadTemplate("templates/BlackCanvas.json");
  money._moneySpriteRen = h.Find("Slot")->GetComponent<Platform::SpriteRenderer>();
  h.Step(1);
  ASSERT_TRUE(h.Tap("Coin"));
  h.Wait(4.2);
  EXPECT_EQ(StateOf(StateName::doUseMoney), 1);
  EXPECT_TRUE(h.log().Contains("no MoveHandler on the object; the room stays"));
  EXPECT_NE(h.Find("Counter"), nullptr);
  EXPECT_FALSE(Black());
  EXPECT_TRUE(h.InputOpen());
}

// The smartphone's editor data gone wrong before the tap or during the clip: input comes back,
// the panels come back, and the error names the object and the field.
TEST_F(BrokenSequenceTest, TheSmartphoneGivesInputBackWhateverFails) {
  struct Case {
    const char* what;
    std::function<void(Room::SmartphoneAnim&)> before;  // before the tap
    double breakAt;                                     // <0: nothing breaks during the clip
    const char* error;                                  // empty: no error
  };
  const Case cases[] = {
      {"a black screen that shows by itself",
       [&](Room::SmartphoneAnim& p) {
         p._blackCanvasPrefab = Assets().LoadTemplate("templates/BlackCanvasAutoStart.json");
       },
       -1, ""},
      {"a null character", [](Room::SmartphoneAnim& p) { p._charaObjList[1] = nullptr; }, -1,
       "SmartphoneAnim on \"Counter/SmartphoneAnim\": _charaObjList[1] is not set"},
      {"a character destroyed during the clip", [](Room::SmartphoneAnim&) {}, 1.5, "_charaObjList"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh counter for each case.
    if (auto* old = h.Find("Counter")) h.world().Destroy(old);
    h.Step(1);
    h.Instantiate("templates/test/Counter.json");
    h.Step(1);
    auto* phone = h.Find("SmartphoneAnim")->GetComponent<Room::SmartphoneAnim>();
    c.before(*phone);
    h.log().Clear();
    ASSERT_TRUE(h.Tap("SmartphoneAnim"));
    if (c.breakAt >= 0) {
      h.Wait(c.breakAt);
      h.world().Destroy(h.world().Find("Chara2", true));
    }
    h.Wait(6);
    if (*c.error) {
      EXPECT_TRUE(h.log().Contains(c.error)) << c.error;
    }
    EXPECT_FALSE(Gate().IsAnimating());
    EXPECT_TRUE(h.InputOpen());
    EXPECT_FALSE(Black());
    EXPECT_TRUE(h.world().Find("ToolPanel", true)->activeSelf());
    EXPECT_TRUE(h.world().Find("MovePanel", true)->activeSelf());
  }
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
