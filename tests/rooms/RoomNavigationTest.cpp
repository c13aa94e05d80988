/*
 * Moves between the rooms Hall, Nook and Side by move buttons and by MoveHandler objects, and
 * checks which room is there, what was logged and played, and whether input is open again. SetUp
 * puts the Hall on screen; extra handlers are added to it and configured before a step starts
 * them. A handler logs "MoveRoom" when asked and "Move to" with the room's name when it really
 * goes. During a move the gate holds a loading and a destroying flag, and both must be down before
 * input opens, so refused moves are checked for leaving neither up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/input/BoxCollider2D.h"
#include "rooms/MoveButton.h"
#include "rooms/MoveHandler.h"
#include "rooms/RoomBase.h"
#include "rooms/RoomsHarness.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using Room::MoveHandler;
using State::StateName;

// The base scene with the Hall on screen: Nook (a close-up) to the left, Side to the right.
class RoomNavigationTest : public ::testing::Test {
 protected:
  // The log is cleared after the step, so lines from loading the scene and starting the Hall do
  // not count in the tests.
  void SetUp() override {
    h.LoadScene("Base");
    h.Instantiate("templates/test/Hall.json");
    h.Step(1);
    h.log().Clear();
  }
  // Searches inactive objects as well, because a hidden button would not be found otherwise. The
  // name must exist, as the result is used unchecked.
  bool Active(const std::string& name) { return h.world().Find(name, true)->activeSelf(); }
  Platform::Template Room(const std::string& path) { return h.world().Service<Platform::Assets>().LoadTemplate(path); }
  // A handler on a 1x1 touch area in the Hall.
  MoveHandler& MakeHandler(const std::string& name) {
    // Needs the Hall on screen as parent, so the handler disappears with it when the room changes.
    // All handlers made here share one position.
    auto* o = h.world().Spawn(name, h.Find("Hall"));
    o->transform()->localPosition = {0, -1, 0};
    auto* box = o->AddComponent<Platform::BoxCollider2D>();
    box->size = {1, 1};
    box->hasSize = true;
    auto* handler = o->AddComponent<MoveHandler>();
    // Nook is just the preset; a test can replace it before the step.
    handler->nextRoom = Room("templates/test/Nook.json");
    handler->seClip = h.world().Service<Platform::Assets>().LoadClip("audio/se/open.wav");
    return *handler;
  }

  Harness h{RoomsOptions()};
};

// The loading flag goes down by the time the new room starts, the destroying flag after the old
// room's OnDestroy. Opening input on the first of them would let a tap reach a room that is about
// to go.
TEST_F(RoomNavigationTest, AMoveButtonReplacesTheRoomWithTheGateClosedUntilBothEndsAreDone) {
  EXPECT_TRUE(Active("LeftMoveButton"));
  EXPECT_TRUE(Active("RightMoveButton"));
  EXPECT_FALSE(Active("BackMoveButton"));

  ASSERT_TRUE(h.Tap("RightMoveButton"));
  EXPECT_TRUE(LoggedInOrder(h.log(), {
                                         "MoveRoom",
                                         "Move to Side",
                                         // created with both flags up: input closed
                                         "GateProbe Side Awake: loading=1 destroying=1",
                                         // the new room has started, the old one is not gone yet
                                         "GateProbe Side Start: loading=0 destroying=1",
                                         "GateProbe Hall OnDestroy: loading=0 destroying=1",
                                     }));
  EXPECT_EQ(h.Find("Hall"), nullptr);
  EXPECT_NE(h.Find("Side"), nullptr);
  EXPECT_FALSE(Gate().IsDestroyingRoom());
  EXPECT_FALSE(Gate().IsLoadingRoom());
  EXPECT_TRUE(h.InputOpen());
  EXPECT_EQ(Plays(h.audio(), "audio/se/move_right.wav"), 1);

  // The new room listens to the buttons, the old one no longer does.
  ASSERT_TRUE(h.Tap("LeftMoveButton"));
  EXPECT_NE(h.Find("Hall"), nullptr);
  // One move for each of the two taps. A Hall still subscribed after its removal could add
  // another.
  EXPECT_EQ(h.log().Count("Move to "), 2);
}

TEST_F(RoomNavigationTest, EachDirectionPlaysItsSoundOrTheDefault) {
  struct Case {
    const char* button;
    const char* arrivesAt;
    const char* sound;
  };
  // Hall: left unset (default), right set; Nook: back unset (default).
  const std::vector<Case> route = {{"LeftMoveButton", "Nook", "audio/se/move.wav"},
                                   {"BackMoveButton", "Hall", "audio/se/move.wav"},
                                   {"RightMoveButton", "Side", "audio/se/move_right.wav"}};
  for (const auto& step : route) {
    SCOPED_TRACE(step.button);
    // The list of plays keeps growing, so just the entries from this index on belong to the
    // current step.
    const auto before = h.audio().plays().size();
    ASSERT_TRUE(h.Tap(step.button));
    ASSERT_NE(h.Find(step.arrivesAt), nullptr);
    std::vector<std::string> played;
    for (auto i = before; i < h.audio().plays().size(); ++i) played.push_back(h.audio().plays()[i].clip);
    // The button's click sound, then the move's.
    EXPECT_EQ(played, (std::vector<std::string>{"audio/se/tap.wav", step.sound}));
  }
}

TEST_F(RoomNavigationTest, ABackRoomShowsAndHearsOnlyTheBackButton) {
  ASSERT_TRUE(h.Tap("LeftMoveButton"));
  ASSERT_NE(h.Find("Nook"), nullptr);
  EXPECT_FALSE(Active("LeftMoveButton"));
  EXPECT_FALSE(Active("RightMoveButton"));
  EXPECT_TRUE(Active("BackMoveButton"));
  // The hidden buttons are not subscribed: a push on them moves nothing.
  h.world()
      .Find("LeftMoveButton", true)
      ->GetComponent<Room::MoveButton>()
      ->OnPushMoveButton()
      .OnNext(Room::MoveButton::ButtonType::Left);
  // Gives a move started by mistake a frame to happen; without it the checks below would pass too
  // early.
  h.Step(1);
  EXPECT_NE(h.Find("Nook"), nullptr);
  // The one move is the one that led into the Nook.
  EXPECT_EQ(h.log().Count("Move to "), 1);

  ASSERT_TRUE(h.Tap("BackMoveButton"));
  EXPECT_NE(h.Find("Hall"), nullptr);
}

// The button still plays its click sound, but the request ends there: not even "MoveRoom" is
// logged.
TEST_F(RoomNavigationTest, AButtonWhileMovesAreHeldBackOnlyClicks) {
  Gate().SetCanMoveRoom(false);
  ASSERT_TRUE(h.Tap("RightMoveButton"));
  EXPECT_EQ(Plays(h.audio(), "audio/se/tap.wav"), 1);
  EXPECT_FALSE(h.log().Contains("MoveRoom"));
  EXPECT_NE(h.Find("Hall"), nullptr);
}

TEST_F(RoomNavigationTest, AMissingNeighbourIsReportedAndLeavesInputOpen) {
  ASSERT_TRUE(h.Tap("RightMoveButton"));
  ASSERT_NE(h.Find("Side"), nullptr);
  // Removes the lines of the move into Side, so the report must come from the second tap.
  h.log().Clear();
  ASSERT_TRUE(h.Tap("RightMoveButton"));  // Side has no right neighbour
  EXPECT_NE(h.Find("Side"), nullptr);
  EXPECT_TRUE(h.log().Contains("RoomBase on \"Side\": rightRoomPrefab is not set"));
  // With no new room to start and no old one to be destroyed, a flag left up here would never come
  // down and input would stay closed.
  EXPECT_FALSE(Gate().IsLoadingRoom());
  EXPECT_FALSE(Gate().IsDestroyingRoom());
  EXPECT_TRUE(h.InputOpen());
}

// Tries both ways out of a room, first a handler and then the Hall's own right neighbour. Each
// must check the template before moving and name the object and field at fault.
TEST_F(RoomNavigationTest, AMoveIntoATemplateWithoutRoomBaseIsRefusedAndLeavesInputOpen) {
  // A template that is no room: nothing in it would ever open the gate again.
  auto& handler = MakeHandler("ToCamera");
  handler.nextRoom = Room("templates/services/Camera.json");
  h.Step(1);
  ASSERT_TRUE(h.Tap("ToCamera"));
  EXPECT_TRUE(
      h.log().Contains("MoveHandler on \"Hall/ToCamera\": nextRoom \"templates/services/Camera.json\" has no "
                       "RoomBase on its root; the room cannot be left this way"));
  auto* hall = h.Find("Hall");
  ASSERT_NE(hall, nullptr);
  // Changed on the running room and effective on the next tap, so the neighbour is read when the
  // button is pushed.
  hall->GetComponent<Room::RoomBase>()->rightRoomPrefab = Room("templates/services/Camera.json");
  ASSERT_TRUE(h.Tap("RightMoveButton"));
  EXPECT_TRUE(
      h.log().Contains("RoomBase on \"Hall\": rightRoomPrefab \"templates/services/Camera.json\" has no "
                       "RoomBase on its root"));
  // Two frames in which a delayed move would show itself.
  h.Step(2);
  EXPECT_NE(h.Find("Hall"), nullptr);
  EXPECT_FALSE(Gate().IsLoadingRoom());
  EXPECT_FALSE(Gate().IsDestroyingRoom());
  EXPECT_TRUE(h.InputOpen());
}

TEST_F(RoomNavigationTest, AHandlerMovesOnATapOfItsObject) {
  // ToNook comes with the Hall template, unlike the handlers that other tests make by code.
  ASSERT_TRUE(h.Tap("ToNook"));
  EXPECT_TRUE(LoggedInOrder(h.log(), {"MoveRoom", "Move to Nook"}));
  EXPECT_EQ(Plays(h.audio(), "audio/se/open.wav"), 1);
  EXPECT_NE(h.Find("Nook"), nullptr);
  EXPECT_EQ(h.Find("Hall"), nullptr);
  EXPECT_TRUE(h.InputOpen());
}

// The handler logs "MoveRoom" before it checks its conditions, so that line alone means a refusal.
// The sound belongs to a successful move and must not play.
TEST_F(RoomNavigationTest, AHandlerWhoseConditionsFailOnlyLogs) {
  auto& handler = MakeHandler("ToNookLocked");
  handler.needStateCheck = true;
  handler.checkStateSetList = {{{StateName::doUseDriver, 1}}};
  h.Step(1);
  ASSERT_TRUE(h.Tap("ToNookLocked"));
  EXPECT_EQ(LinesAmong(h.log(), {"MoveRoom", "Move to Nook"}), (std::vector<std::string>{"MoveRoom"}));
  EXPECT_TRUE(h.audio().plays().empty());
  EXPECT_NE(h.Find("Hall"), nullptr);

  States()[StateName::doUseDriver] = 1;
  // The same handler moves now: the conditions are read again on each tap.
  ASSERT_TRUE(h.Tap("ToNookLocked"));
  EXPECT_NE(h.Find("Nook"), nullptr);
}

// isCallAnotherScript turns off all three things a handler does by itself: judging its touch area,
// watching states and reacting to taps. The empty inner list would switch the collider off if it
// were judged.
TEST_F(RoomNavigationTest, AHandlerLeftToOtherCodeSetsUpNothing) {
  const auto watching = States().CallbackCount(StateName::doUseDriver);  // the item bar's
  auto& handler = MakeHandler("Door");
  handler.isCallAnotherScript = true;
  handler.isInvalidCollider = true;
  handler.invalidColliderStateSetList = {{}};  // always holds
  handler.rejudgeValidColliderStates = {StateName::doUseDriver};
  h.Step(1);
  EXPECT_TRUE(handler.GetComponent<Platform::BoxCollider2D>()->enabled());
  EXPECT_EQ(States().CallbackCount(StateName::doUseDriver), watching);
  ASSERT_TRUE(h.Tap("Door"));
  EXPECT_FALSE(h.log().Contains("MoveRoom"));

  // Other code still moves through it.
  handler.MoveRoom();
  h.Step(1);
  EXPECT_NE(h.Find("Nook"), nullptr);
}

// isInvalidTap blocks just the tap. Unlike a handler left to other code, this one still registers
// on its rejudge states.
TEST_F(RoomNavigationTest, AHandlerThatIgnoresTapsStillSwitchesItsTouchArea) {
  auto& handler = MakeHandler("Curtain");
  handler.isInvalidTap = true;
  handler.isInvalidCollider = true;
  handler.invalidColliderStateSetList = {{{StateName::doUseDriver, 1}}};
  handler.rejudgeValidColliderStates = {StateName::doUseDriver};
  h.Step(1);
  auto* box = handler.GetComponent<Platform::BoxCollider2D>();
  EXPECT_TRUE(box->enabled());
  ASSERT_TRUE(h.Tap("Curtain"));
  EXPECT_FALSE(h.log().Contains("MoveRoom"));
  States()[StateName::doUseDriver] = 1;
  // No step is needed, as the collider is switched within the write.
  EXPECT_FALSE(box->enabled());
  States()[StateName::doUseDriver] = 0;
  EXPECT_TRUE(box->enabled());
}

// The always-true condition must have no effect at the start or on the rejudge write, because
// isInvalidCollider is off.
TEST_F(RoomNavigationTest, WithoutIsInvalidColliderAHandlersTouchAreaStaysOn) {
  auto& handler = MakeHandler("Arch");
  handler.isInvalidCollider = false;
  handler.invalidColliderStateSetList = {{}};  // would always hold
  handler.rejudgeValidColliderStates = {StateName::doUseDriver};
  h.Step(1);
  auto* box = handler.GetComponent<Platform::BoxCollider2D>();
  EXPECT_TRUE(box->enabled());
  States()[StateName::doUseDriver] = 1;
  EXPECT_TRUE(box->enabled());
}

TEST_F(RoomNavigationTest, ASecondMoveWhileOneIsUnderWayIsIgnored) {
  auto& first = MakeHandler("First");
  auto& second = MakeHandler("Second");
  second.nextRoom = Room("templates/test/Side.json");
  h.Step(1);
  // Called back to back with no frame between them, so the second request meets a move still under
  // way. It logs "MoveRoom" but goes nowhere: the first target wins, and input opens again as
  // after a single move.
  first.MoveRoom();
  second.MoveRoom();
  h.Step(1);
  EXPECT_EQ(h.log().Count("MoveRoom"), 2);
  EXPECT_EQ(h.log().Count("Move to "), 1);
  EXPECT_NE(h.Find("Nook"), nullptr);
  EXPECT_EQ(h.Find("Side"), nullptr);
  EXPECT_TRUE(h.InputOpen());
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
