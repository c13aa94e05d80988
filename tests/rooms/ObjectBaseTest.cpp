/*
 * Builds ObjectBase objects by code, presses or taps them through the harness, and checks the
 * effects on states, sprites, touch areas, sounds, the log and the current room. Bench loads the
 * base scene and makes objects; a test fills in their fields and then steps one frame, because the
 * start reads that configuration and registers the state callbacks. States() is reached without
 * going through the Bench, so object and test share it. Writes to it run the callbacks at once,
 * which is why many checks follow a write with no step between. Table tests build a new Bench for
 * each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/MoveHandler.h"
#include "rooms/ObjectBase.h"
#include "rooms/RoomsHarness.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using Room::ObjectBase;
using State::ItemName;
using State::StateName;
using Type = ObjectBase::ChangeStateType;

// A puzzle that only notes what it saw when asked.
class FakeMystery : public Platform::Component, public Room::IMysteryBase {
 public:
  // Snapshot of one request to the puzzle. The values are copied at the moment of the call,
  // because the states may change before the test looks.
  struct Call {
    StateName input;
    int inputValue;
    // Value of doUseMilk, which the click test uses as the consumed item's state. 0 here means
    // that the puzzle was asked before the item was consumed.
    int consumedValue;
  };
  std::vector<Call> calls;
  void TryClearMystery(StateName stateName) override {
    calls.push_back({stateName, StateOf(stateName), StateOf(StateName::doUseMilk)});
  }
};

// Room objects built by code in the base scene (services, item bar, move buttons).
class Bench {
 public:
  // The step lets the base scene start before a test adds objects to it.
  Bench() {
    h.LoadScene("Base");
    h.Step(1);
  }
  // An object at the centre of the view with a sprite and a 1x1 collider; configure it, then Step.
  ObjectBase& Make(const std::string& name, Platform::GameObject* parent = nullptr) {
    auto* o = h.world().Spawn(name, parent);
    o->transform()->localPosition = {0, 1, 0};
    o->AddComponent<Platform::SpriteRenderer>()->sprite = Sprite("sprites/rooms/tile.svg");
    auto* box = o->AddComponent<Platform::BoxCollider2D>();
    box->size = {1, 1};
    box->hasSize = true;
    // ObjectBase is added last, when the renderer and the collider are already there. It has not
    // started yet, so the caller can still set its fields.
    return *o->AddComponent<ObjectBase>();
  }
  Platform::Sprite Sprite(const std::string& path) { return h.world().Service<Platform::Assets>().LoadSprite(path); }
  // The object must have a SpriteRenderer, since the result of the lookup is used unchecked. A
  // renderer without a sprite gives "none".
  std::string SpriteOf(const ObjectBase& o) {
    auto* r = o.GetComponent<Platform::SpriteRenderer>();
    return r->sprite ? r->sprite->path : "none";
  }
  bool ColliderOn(const ObjectBase& o) { return o.GetComponent<Platform::BoxCollider2D>()->enabled(); }
  // Puts an item into the bar and selects it. The state is written first and given a frame, so
  // that the bar can show the item before its button is tapped.
  void Select(ItemName item, StateName getState) {
    States()[getState] = 1;
    h.Step(1);
    Bar().TapButton(item, false);
  }

  Harness h{RoomsOptions()};
};

// Inheriting from Bench lets the tests use h and the helpers directly, with one scene per test.
// Tests that need a new scene for each case use plain TEST and make their own Bench.
class ObjectBaseTest : public ::testing::Test, public Bench {};

// maxStates is the highest value and not the number of values: with 3 the dial has four positions,
// and the fourth tap goes from 3 back to 0.
TEST_F(ObjectBaseTest, IsIntStepsThroughZeroToMaxStates) {
  auto& dial = Make("CookieInputStar");
  dial.ownState = StateName::CookieInputStar;
  dial.isChangeStates = true;
  dial.changeStateType = Type::IsInt;
  dial.maxStates = 3;
  h.Step(1);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(h.Tap("CookieInputStar"));
    seen.push_back(StateOf(StateName::CookieInputStar));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
  // A value outside the range written after the start wraps too, and never overflows.
  for (int outside : {5, std::numeric_limits<int>::max(), -4}) {
    // Adding 1 before checking the range would overflow at the int maximum. -4 must give 0 and not
    // -3, so a value below the range is reset, not stepped.
    States()[StateName::CookieInputStar] = outside;
    ASSERT_TRUE(h.Tap("CookieInputStar"));
    EXPECT_EQ(StateOf(StateName::CookieInputStar), 0) << outside;
  }
}

// In contrast to a bad value written while the object runs, one found at the start counts as
// damaged data: it is logged and replaced by 0. The range is 0 to maxStates inclusive, so 3 is
// kept while 4 and -1 are not.
TEST(ObjectBaseDialTest, ASavedDialValueOutsideItsRangeIsDamageAndStartsAtZero) {
  struct Case {
    int saved;
    bool damaged;
  };
  for (const Case c :
       {Case{std::numeric_limits<int>::max(), true}, Case{4, true}, Case{-1, true}, Case{3, false}, Case{0, false}}) {
    SCOPED_TRACE(c.saved);
    Bench b;
    // Written before the step below, because the start judges the saved value.
    States()[StateName::CookieInputStar] = c.saved;
    auto& dial = b.Make("CookieInputStar");
    dial.ownState = StateName::CookieInputStar;
    dial.isChangeStates = true;
    dial.changeStateType = Type::IsInt;
    dial.maxStates = 3;
    dial.observableStates = {StateName::CookieInputStar};
    // The tile picture belongs to value 0 and the dial picture to the rest. Seeing the tile after
    // a damaged start therefore shows that the sprite was chosen from the repaired value.
    dial.setSpriteInfo = {{{{StateName::CookieInputStar, 0}}, b.Sprite("sprites/rooms/tile.svg")},
                          {{}, b.Sprite("sprites/rooms/dial.svg")}};
    b.h.Step(1);
    EXPECT_EQ(b.h.log().Contains("データの破損を確認しました。再作成します。"), c.damaged);
    EXPECT_EQ(StateOf(StateName::CookieInputStar), c.damaged ? 0 : c.saved);
    if (c.damaged) {
      EXPECT_TRUE(b.h.log().Contains("CookieInputStar"));
      EXPECT_EQ(b.SpriteOf(dial), "sprites/rooms/tile.svg");
    }
    ASSERT_TRUE(b.h.Tap("CookieInputStar"));
    // A repaired dial goes from 0 to 1. An intact one steps on from its saved value: 3 gives (3 +
    // 1) % 4 = 0, and 0 gives 1.
    EXPECT_EQ(StateOf(StateName::CookieInputStar), c.damaged ? 1 : (c.saved + 1) % 4);
  }
}

// After the first tap the states already hold their target values, yet the callbacks must run
// again on the later taps. A write notifies even when the value stays the same.
TEST_F(ObjectBaseTest, IsBoolWritesAfterStateOnEveryClickAndNotifiesEachTime) {
  auto& o = Make("doGetMoney");
  o.ownState = StateName::doGetMoney;
  o.isChangeStates = true;
  o.afterState = 2;
  o.isChangeExtraStates = true;
  o.extraChangeStateSets.Add(StateName::doUseMoney, 4);
  o.extraChangeStateSets.Add(StateName::doGetMilk, 1);
  h.Step(1);
  std::vector<std::string> writes;
  auto a = States().RegistCallback(StateName::doGetMoney, [&](int v) { writes.push_back("own " + std::to_string(v)); });
  auto b = States().RegistCallback(StateName::doUseMoney, [&](int v) { writes.push_back("use " + std::to_string(v)); });
  auto c = States().RegistCallback(StateName::doGetMilk, [&](int v) { writes.push_back("milk " + std::to_string(v)); });
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Tap("doGetMoney"));
  EXPECT_EQ(StateOf(StateName::doGetMoney), 2);
  // Own state first, then the extra states in dictionary order, on every click.
  EXPECT_EQ(writes, (std::vector<std::string>{"own 2", "use 4", "milk 1", "own 2", "use 4", "milk 1", "own 2", "use 4",
                                              "milk 1"}));
  // The callbacks refer to the local writes vector, so they are released before it goes out of
  // scope.
  a.Dispose(), b.Dispose(), c.Dispose();
}

// Each case checks the sprite twice, after the start and after a later write to doGetMilk. If no
// entry holds, the sprite that Make set stays.
TEST(ObjectBaseSpriteTest, SpriteRulesTakeTheFirstEntryThatHolds) {
  struct Case {
    const char* name;
    std::vector<std::vector<ObjectBase::StateSet>> rules;  // each entry shows sprites/rooms/rule<i>.svg
    int milk;                                              // doGetMilk at start
    int milkLater;                                         // then written
    // Index into pictures written as text, or "tile" for the sprite that Make gives the object.
    std::string atStart, later;
  };
  using S = ObjectBase::StateSet;
  const std::vector<Case> cases = {
      {"first entry without conditions always wins", {{}, {S{StateName::doGetMilk, 1}}}, 1, 0, "0", "0"},
      {"an empty entry last is the default", {{S{StateName::doGetMilk, 1}}, {}}, 0, 1, "1", "0"},
      {"every condition of an entry must hold",
       {{S{StateName::doGetMilk, 1}, S{StateName::doUseMilk, 1}}},
       0,
       1,
       "tile",
       "tile"},
  };
  const char* pictures[] = {"sprites/rooms/dial.svg", "sprites/rooms/chara.svg"};
  auto path = [&](const std::string& which) {
    return which == "tile" ? std::string("sprites/rooms/tile.svg") : std::string(pictures[std::stoi(which)]);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    States()[StateName::doGetMilk] = c.milk;
    auto& o = b.Make("Shelf");
    // Entry i shows pictures[i]. There are two pictures, so a case may have at most two rules.
    for (std::size_t i = 0; i < c.rules.size(); ++i) o.setSpriteInfo.push_back({c.rules[i], b.Sprite(pictures[i])});
    o.observableStates = {StateName::doGetMilk};
    // Sprite rules must work on an object that takes no touches, too.
    o.canTouch = false;
    b.h.Step(1);
    EXPECT_EQ(b.SpriteOf(o), path(c.atStart));
    States()[StateName::doGetMilk] = c.milkLater;
    // No step since the write: the callback on the observed state has already changed the sprite.
    EXPECT_EQ(b.SpriteOf(o), path(c.later));
  }
}

// Each case configures an object before its start, prepares states or a selection after it, and
// taps once. An accepted tap is recognised by doGetPhotoB going to 1. A refused one leaves it at 0
// and logs "Invalid", with the reason of the check that failed, if that check has one.
TEST(ObjectBaseTouchTest, ChecksDecideInOrderAndLogTheirReason) {
  using S = ObjectBase::StateSet;
  struct Case {
    const char* name;
    std::function<void(ObjectBase&)> configure;
    std::function<void(Bench&)> before;  // states and selection before the tap
    bool accepted;
    const char* reason;  // logged when refused, or null
  };
  auto needDriver = [](ObjectBase& o) {
    o.needItem = true;
    o.checkSelectedItemNames = {ItemName::Driver};
  };
  // Returns a function that keeps its own copy of the list, since the parameter is gone by the
  // time the case is run.
  auto needState = [](std::vector<std::vector<S>> list) {
    return [list](ObjectBase& o) {
      o.needStateForTouch = true;
      o.checkStateSetListForTouch = list;
    };
  };
  auto none = [](Bench&) {};
  const char* kItem = "アイテムが足りません";
  const char* kState = "ステートの条件を満たしていません";
  const std::vector<Case> cases = {
      {"item needed, nothing selected", needDriver, none, false, kItem},
      {"item needed, another selected", needDriver, [](Bench& t) { t.Select(ItemName::Money, StateName::doGetMoney); },
       false, kItem},
      {"item needed and selected", needDriver, [](Bench& t) { t.Select(ItemName::Driver, StateName::doGetDriver); },
       true, nullptr},
      {"item needed, empty list", [](ObjectBase& o) { o.needItem = true; },
       [](Bench& t) { t.Select(ItemName::Driver, StateName::doGetDriver); }, false, kItem},
      {"one empty inner list lets every touch through", needState({{}}), none, true, nullptr},
      {"no inner list refuses every touch", needState({}), none, false, kState},
      {"inner lists are ORed", needState({{S{StateName::doGetMilk, 1}}, {S{StateName::doUseMilk, 1}}}),
       [](Bench&) { States()[StateName::doUseMilk] = 1; }, true, nullptr},
      {"conditions of an inner list are ANDed", needState({{S{StateName::doGetMilk, 1}, S{StateName::doUseMilk, 1}}}),
       [](Bench&) { States()[StateName::doUseMilk] = 1; }, false, kState},
      {"the item check comes first",
       [&](ObjectBase& o) {
         // Both checks would fail here. Expecting the item message once and the state message not
         // at all shows that the first failure ends the checking.
         needDriver(o);
         needState({})(o);
       },
       none, false, kItem},
      {"a solved puzzle refuses its inputs without a reason",
       [](ObjectBase& o) {
         // The puzzle's own state is 1, so the puzzle counts as solved. The tap is refused with
         // "Invalid" but neither of the two reasons.
         o.isRelateMystery = true;
         o.myteryName = StateName::IsClearCookieMystery;
       },
       [](Bench&) { States()[StateName::IsClearCookieMystery] = 1; }, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench t;
    auto& o = t.Make("Cup");
    o.ownState = StateName::doGetPhotoB;
    o.isChangeStates = true;
    o.afterState = 1;
    c.configure(o);
    t.h.Step(1);
    // Runs after the object's start, because Select steps frames itself and the configuration has
    // to be complete by then.
    c.before(t);
    // Drops what the start and the selection logged, so the counts below belong to the tap alone.
    t.h.log().Clear();
    // Tap also returns true when the object refuses the touch, so acceptance has to be read from
    // the state.
    ASSERT_TRUE(t.h.Tap("Cup"));
    EXPECT_EQ(StateOf(StateName::doGetPhotoB), c.accepted ? 1 : 0);
    EXPECT_TRUE(LoggedInOrder(t.h.log(), {"Cup: ObjectBase OnPushed"}));
    EXPECT_EQ(t.h.log().Contains("Invalid"), !c.accepted);
    // The reasons are compared as pointers. A case must therefore use kItem or kState itself and
    // not a literal with the same text.
    EXPECT_EQ(t.h.log().Count(kItem), c.reason == kItem ? 1 : 0);
    EXPECT_EQ(t.h.log().Count(kState), c.reason == kState ? 1 : 0);
  }
}

// Follows one click through all its stages: sound, state write, puzzle, consumption, move. The
// order matters because the puzzle must see the new input but not the consumed item, and the move
// removes the object that is still handling the click.
TEST_F(ObjectBaseTest, AClickChangesThenAsksThePuzzleThenConsumesThenMoves) {
  auto* puzzle = h.world().Spawn("Puzzle")->AddComponent<FakeMystery>();
  // A plain object without RoomBase serves as the room. The move takes it away together with the
  // Cup inside it.
  auto* room = h.world().Spawn("Room");
  auto& o = Make("Cup", room);
  o.ownState = StateName::CoffeeCupInputLeft;
  o.isChangeStates = true;
  o.changeStateType = Type::IsInt;
  o.maxStates = 3;
  o.isRelateMystery = true;
  o.mysteryManageObject = puzzle->gameObject();
  o.myteryName = StateName::IsClearCoffeeCupMystery;
  o.needTouchSound = true;
  o.touchSound = h.world().Service<Platform::Assets>().LoadClip("audio/se/tap.wav");
  o.isConsumeItem = true;
  o.consumeItems = {StateName::doUseMilk};
  o.isMoveRoom = true;
  auto* handler = o.gameObject()->AddComponent<Room::MoveHandler>();
  // Keeps the handler from reacting to the tap itself, so the single move comes from ObjectBase
  // calling it.
  handler->isCallAnotherScript = true;
  handler->nextRoom = h.world().Service<Platform::Assets>().LoadTemplate("templates/test/Nook.json");
  h.Step(1);

  // The touch sound comes before the state write (whose observers may already change the room).
  auto written = States().RegistCallback(StateName::CoffeeCupInputLeft, [](int) { Platform::Debug::Log("written"); });
  ASSERT_TRUE(h.Tap("Cup"));
  written.Dispose();
  EXPECT_TRUE(LoggedInOrder(h.log(), {"PlayOneShot", "written"}));
  // The puzzle judged the value already written, before anything was consumed.
  ASSERT_EQ(puzzle->calls.size(), 1u);
  EXPECT_EQ(puzzle->calls[0].input, StateName::CoffeeCupInputLeft);
  EXPECT_EQ(puzzle->calls[0].inputValue, 1);
  // Still 0 during the puzzle's call and 1 after the click: the item was consumed in between.
  EXPECT_EQ(puzzle->calls[0].consumedValue, 0);
  EXPECT_EQ(StateOf(StateName::doUseMilk), 1);
  EXPECT_TRUE(LoggedInOrder(h.log(), {"Cup: ObjectBase OnPushed", "Cup", "PlayOneShot", "consumeItem :doUseMilk",
                                      "Cup部屋移動処理を呼び出す", "MoveRoom", "Move to Nook"}));
  EXPECT_EQ(Plays(h.audio(), "audio/se/tap.wav"), 1);
  // The room that held the object went, the new one came.
  EXPECT_EQ(h.Find("Room"), nullptr);
  EXPECT_NE(h.Find("Nook"), nullptr);
}

// With IsChangeInTouch the state is 1 just while the object is held. The puzzle is asked once, on
// release, and sees the 0 already written. Consumption and room moves are configured here to show
// that this type skips them.
TEST_F(ObjectBaseTest, PressAndReleaseObjectsWriteOneThenZeroAndAskThePuzzleOnRelease) {
  auto* puzzle = h.world().Spawn("Puzzle")->AddComponent<FakeMystery>();
  auto& o = Make("Button");
  o.ownState = StateName::CawMarkInputUpperLeft;
  o.changeStateType = Type::IsChangeInTouch;
  o.isRelateMystery = true;
  o.mysteryManageObject = puzzle->gameObject();
  o.myteryName = StateName::IsClearCawMarkMystery;
  o.isMoveRoom = true;  // a press and a release never move
  o.isConsumeItem = true;
  o.consumeItems = {StateName::doUseMilk};
  h.Step(1);

  ASSERT_TRUE(h.Press("Button"));
  EXPECT_EQ(StateOf(StateName::CawMarkInputUpperLeft), 1);
  EXPECT_TRUE(
      LoggedInOrder(h.log(), {"ownState:CawMarkInputUpperLeft", "StateManager.Instance.allStates[ownState]:1"}));
  EXPECT_TRUE(puzzle->calls.empty());

  ASSERT_TRUE(h.Release("Button"));
  EXPECT_EQ(StateOf(StateName::CawMarkInputUpperLeft), 0);
  ASSERT_EQ(puzzle->calls.size(), 1u);
  EXPECT_EQ(puzzle->calls[0].inputValue, 0);
  EXPECT_EQ(StateOf(StateName::doUseMilk), 0);
  EXPECT_FALSE(h.log().Contains("ObjectBase OnPushed"));

  // A refused press logs only its reason.
  o.needStateForTouch = true;
  // The requirement was switched on after the start and counts from the next touch, so it is read
  // each time. No condition list was given, and without one every touch is refused.
  h.log().Clear();
  ASSERT_TRUE(h.Press("Button"));
  ASSERT_TRUE(h.Release("Button"));
  EXPECT_EQ(StateOf(StateName::CawMarkInputUpperLeft), 0);
  // One line for the press and one for the release, as both are checked.
  EXPECT_EQ(h.log().Count("ステートの条件を満たしていません"), 2);
  EXPECT_FALSE(h.log().Contains("Invalid"));
  // Still the one call from the accepted release; a refused release does not ask the puzzle.
  EXPECT_EQ(puzzle->calls.size(), 1u);
}

// The collider is to be off while doGetMilk is 1, but this is evaluated just at the start of a
// touchable object and on writes to doUseMilk. A change of doGetMilk alone leaves the collider as
// it was until the next such write.
TEST_F(ObjectBaseTest, TheTouchAreaIsJudgedAtStartAndOnTheRejudgeStates) {
  using S = ObjectBase::StateSet;
  for (bool canTouch : {true, false}) {
    SCOPED_TRACE(canTouch ? "touchable" : "not touchable");
    auto& o = Make(canTouch ? "Touchable" : "Untouchable");
    o.canTouch = canTouch;
    o.isInvalidCollider = true;
    o.invalidColliderStateSetList = {{S{StateName::doGetMilk, 1}}};
    o.rejudgeValidColliderStates = {StateName::doUseMilk};
    // Set before the step so that the judgement at the start already finds the condition true.
    States()[StateName::doGetMilk] = 1;
    h.Step(1);
    // Only a touchable object judges at start.
    EXPECT_EQ(ColliderOn(o), !canTouch);
    States()[StateName::doUseMilk] = 0;  // any write of a rejudge state
    EXPECT_FALSE(ColliderOn(o));
    States()[StateName::doGetMilk] = 0;
    EXPECT_FALSE(ColliderOn(o));  // doGetMilk is not a rejudge state
    States()[StateName::doUseMilk] = 0;
    EXPECT_TRUE(ColliderOn(o));
    States()[StateName::doGetMilk] = 0;
    // Both rounds share one scene. The first object goes before the second is made, so its
    // callbacks no longer run in the second round.
    h.world().Destroy(o.gameObject());
    h.Step(1);
  }
}

// The empty inner list holds in any state, so the collider would go off at the start or on the
// write below if isInvalidCollider did not switch the whole judgement off.
TEST_F(ObjectBaseTest, WithoutIsInvalidColliderTheTouchAreaStaysOnWhateverTheStates) {
  auto& o = Make("Shelf");
  o.isInvalidCollider = false;
  o.invalidColliderStateSetList = {{}};  // would always hold
  o.rejudgeValidColliderStates = {StateName::doUseMilk};
  h.Step(1);
  EXPECT_TRUE(ColliderOn(o));
  States()[StateName::doUseMilk] = 1;
  EXPECT_TRUE(ColliderOn(o));
}

// The tap is delivered, but the object neither writes its state nor logs the push, unlike a
// refused touch, which does log.
TEST_F(ObjectBaseTest, AnObjectThatCannotBeTouchedIgnoresClicks) {
  auto& o = Make("Poster");
  o.canTouch = false;
  o.ownState = StateName::doGetPhotoB;
  o.isChangeStates = true;
  o.afterState = 1;
  h.Step(1);
  ASSERT_TRUE(h.Tap("Poster"));
  EXPECT_EQ(StateOf(StateName::doGetPhotoB), 0);
  EXPECT_FALSE(h.log().Contains("ObjectBase OnPushed"));
}

TEST_F(ObjectBaseTest, DestroyedObjectsReleaseEveryRegistration) {
  // The item bar watches these states too.
  const auto getMilk = States().CallbackCount(StateName::doGetMilk);
  const auto useMilk = States().CallbackCount(StateName::doUseMilk);
  auto& o = Make("Cup");
  o.observableStates = {StateName::doGetMilk, StateName::doUseMilk};
  o.rejudgeValidColliderStates = {StateName::doGetMilk};
  h.Step(1);
  // Two more for doGetMilk, one for the sprite and one for the touch area. doUseMilk is just
  // observed, so it gains one. The counts are relative because the item bar has registrations of
  // its own.
  EXPECT_EQ(States().CallbackCount(StateName::doGetMilk), getMilk + 2);
  EXPECT_EQ(States().CallbackCount(StateName::doUseMilk), useMilk + 1);
  h.world().Destroy(o.gameObject());
  // The counts are read after a frame, once the destroyed object has been removed.
  h.Step(1);
  EXPECT_EQ(States().CallbackCount(StateName::doGetMilk), getMilk);
  EXPECT_EQ(States().CallbackCount(StateName::doUseMilk), useMilk);
  States()[StateName::doGetMilk] = 1;  // reaches no destroyed object
}

TEST_F(ObjectBaseTest, AnObjectWithoutColliderLogsWhenItJudges) {
  // Spawned by hand, because Make would add a collider. Judging the touch area at the start then
  // finds none and logs instead of failing.
  auto* o = h.world().Spawn("Lamp");
  o->AddComponent<ObjectBase>();
  h.Step(1);
  EXPECT_TRUE(LoggedInOrder(h.log(), {"1"}));
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
