/*
 * Follows combination puzzles from a tap to the saved flag and the room move, and checks what can
 * stop them on the way. Each input judges the current states against the whole answer set. When
 * all entries hold, a 0.8 s wait begins with moves held back, then the clear clips play with input
 * locked, and only then is the flag written and the move made. The fixture taps a jar in a real
 * room, while PuzzleBench builds puzzles in code to compare the concrete classes and the judging
 * of states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mystery/BalloonMystery.h"
#include "mystery/CawMarkMystery.h"
#include "mystery/CoffeeCafeMystery.h"
#include "mystery/CoffeeCupMystery.h"
#include "mystery/CookieMystery.h"
#include "mystery/IceColorMystery.h"
#include "mystery/MedalMystery.h"
#include "mystery/MysteryHarness.h"
#include "mystery/PuddingMystery.h"
#include "platform/data/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/MoveHandler.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using Mystery::CombinationMysteryBase;
using State::StateName;

constexpr double kFrame = 1.0 / 60;

// RoomB on screen: the cookie jar (star 2, circle 1; clear clips of 1.0 and 0.5 s) whose handler
// leads to a fresh RoomB.
class CombinationMysteryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.LoadScene("Base");
    h.Instantiate("templates/rooms/RoomB.json");
    h.Step(1);
    h.log().Clear();
  }
  // Looked up on every call, because clearing the puzzle replaces the room and with it the jar.
  CombinationMysteryBase& Jar() { return *h.Find("CookieJar")->GetComponent<CombinationMysteryBase>(); }
  std::vector<std::string> Judgements() { return LinesAmong(h.log(), {"Mistake", "Complete"}); }
  // Star to 2 and circle to 1: the last tap completes the answer.
  void EnterAnswer() {
    // The dials pass through star 1, star 2 and then circle 1. Only the third tap makes both
    // entries hold, so the judgements are Mistake, Mistake, Complete.
    ASSERT_TRUE(h.Tap("CookieInputStar"));
    ASSERT_TRUE(h.Tap("CookieInputStar"));
    ASSERT_TRUE(h.Tap("CookieInputCircle"));
  }
  double PlayTime(const std::string& clip) {
    for (const auto& p : h.audio().plays())
      if (p.clip == clip) return p.time;
    // No clip can start at a negative time, so -1 marks one that was never played.
    return -1;
  }

  Harness h{MysteryOptions()};
};

TEST_F(CombinationMysteryTest, ATapFlowsToASavedSolvedFlagAndAMove) {
  EnterAnswer();
  EXPECT_EQ(Judgements(), (std::vector<std::string>{"Mistake", "Mistake", "Complete"}));
  EXPECT_TRUE(LoggedInOrder(h.log(), {"Complete", "DelayMethod"}));
  EXPECT_FALSE(Gate().CanMoveRoom());
  EXPECT_TRUE(h.InputOpen());  // the wait holds moves back, not taps

  const double complete = h.world().time().time;
  const double firstClip = StepUntil(h, [&] { return Plays(h.audio(), "audio/se/clear1.wav") == 1; });
  EXPECT_NEAR(firstClip - complete, 0.8, 1.5 * kFrame);
  EXPECT_TRUE(h.log().Contains("Clear Cookie Mystery"));
  // The guard changes hands here: the hold on moves ends with the wait, and the animation lock
  // closes input for as long as the clips play.
  EXPECT_TRUE(Gate().IsAnimating());
  EXPECT_TRUE(Gate().CanMoveRoom());
  EXPECT_FALSE(h.InputOpen());
  // The flag is not written until the last clip is over, so leaving earlier keeps the puzzle
  // unsolved.
  EXPECT_EQ(StateOf(StateName::IsClearCookieMystery), 0);

  const double solved = StepUntil(h, [&] { return StateOf(StateName::IsClearCookieMystery) == 1; });
  // The second clip 1.0 s after the first, the completion 0.5 s after that.
  EXPECT_NEAR(PlayTime("audio/se/clear2.wav") - PlayTime("audio/se/clear1.wav"), 1.0, 1.5 * kFrame);
  // 1.0 s for the first clip and 0.5 s for the second make 1.5 s, or about 2.3 s after the last
  // tap.
  EXPECT_NEAR(solved - firstClip, 1.5, 1.5 * kFrame);
  EXPECT_EQ(Saved(h.store(), "AllStates")["IsClearCookieMystery"], 1);
  EXPECT_FALSE(Gate().IsAnimating());
  EXPECT_TRUE(LoggedInOrder(h.log(), {"Clear Cookie Mystery", "MoveRoom", "Move to RoomB"}));

  // A fresh RoomB shows the opened jar, and its dials refuse taps.
  ASSERT_TRUE(h.WaitInput(1));
  // One room only: the new RoomB has taken the place of the old one.
  EXPECT_EQ(h.world().FindAll("RoomB").size(), 1u);
  EXPECT_EQ(h.Find("CookieJar")->GetComponent<Platform::SpriteRenderer>()->sprite->path, "sprites/rooms/jar_open.svg");
  h.log().Clear();
  ASSERT_TRUE(h.Tap("CookieInputStar"));
  // The refused tap leaves the star at 2, so the solved answer stays as it was.
  EXPECT_EQ(StateOf(StateName::CookieInputStar), 2);
  EXPECT_TRUE(h.log().Contains("Invalid"));
  EXPECT_TRUE(Judgements().empty());
}

TEST_F(CombinationMysteryTest, BreakingTheAnswerInsideTheWaitCancelsTheClear) {
  EnterAnswer();
  h.Wait(0.4);
  ASSERT_TRUE(h.Tap("CookieInputCircle"));  // circle 2
  EXPECT_EQ(Judgements().back(), "Mistake");
  // The broken answer gives the hold on moves back at once, without waiting for the 0.8 s to pass.
  EXPECT_TRUE(Gate().CanMoveRoom());
  // Longer than the 2.3 s that the wait and both clips take together, so a clear that had survived
  // would have shown itself by now.
  h.Wait(2.5);
  EXPECT_EQ(Plays(h.audio(), "audio/se/clear1.wav"), 0);
  EXPECT_EQ(StateOf(StateName::IsClearCookieMystery), 0);
  EXPECT_FALSE(Gate().IsAnimating());
}

TEST_F(CombinationMysteryTest, AJudgementThatStillHoldsRestartsTheWait) {
  EnterAnswer();
  h.Wait(0.5);
  // An input whose state is not in the answer: still complete, the wait begins again.
  Jar().TryClearMystery(StateName::CookieInputSquare);
  // Measured from the second Complete. The first wait had 0.3 s left, so a clip at 0.8 s shows
  // that it was replaced and did not run on.
  const double again = h.world().time().time;
  EXPECT_EQ(Judgements(), (std::vector<std::string>{"Mistake", "Mistake", "Complete", "Complete"}));
  const double firstClip = StepUntil(h, [&] { return Plays(h.audio(), "audio/se/clear1.wav") > 0; });
  EXPECT_NEAR(firstClip - again, 0.8, 1.5 * kFrame);
  EXPECT_EQ(Plays(h.audio(), "audio/se/clear1.wav"), 1);
}

TEST_F(CombinationMysteryTest, LeavingTheRoomDuringTheWaitGivesMovesBack) {
  EnterAnswer();
  ASSERT_FALSE(Gate().CanMoveRoom());
  // The room goes while its jar still holds moves back. The gate outlives the room, so the hold
  // must be released as the jar is torn down or no later move would be possible.
  h.world().Destroy(h.Find("RoomB"));
  h.Step(1);
  EXPECT_TRUE(Gate().CanMoveRoom());
  h.Wait(2.5);
  EXPECT_EQ(Plays(h.audio(), "audio/se/clear1.wav"), 0);
  EXPECT_EQ(StateOf(StateName::IsClearCookieMystery), 0);
}

TEST_F(CombinationMysteryTest, LeavingTheRoomDuringTheSoundsWritesNothingAndOpensInput) {
  EnterAnswer();
  StepUntil(h, [&] { return Plays(h.audio(), "audio/se/clear1.wav") == 1; });
  ASSERT_FALSE(h.InputOpen());
  // The first clip is still playing, so this time it is the input lock that has to be released
  // with the room.
  h.world().Destroy(h.Find("RoomB"));
  h.Step(1);
  EXPECT_FALSE(Gate().IsAnimating());
  EXPECT_TRUE(h.InputOpen());
  // Past the 1.5 s that the clips would have needed, so neither the second clip nor the flag is
  // still to come.
  h.Wait(2);
  EXPECT_EQ(Plays(h.audio(), "audio/se/clear2.wav"), 0);
  EXPECT_EQ(StateOf(StateName::IsClearCookieMystery), 0);
}

// Puzzles built by code: each concrete class with its log line, the edge cases of the data.
class PuzzleBench {
 public:
  PuzzleBench() {
    h.LoadScene("Base");
    // The scene has had its first frame before a puzzle is made, so a test fills in the puzzle's
    // fields and then steps once more to start it.
    h.Step(1);
  }
  template <class P>
  P& Make() {
    auto* o = h.world().Spawn("Puzzle");
    auto* handler = o->AddComponent<Room::MoveHandler>();
    handler->isCallAnotherScript = true;
    handler->nextRoom = h.world().Service<Platform::Assets>().LoadTemplate("templates/rooms/CloseUp.json");
    // The object stays in the harness's world; the reference is good only as long as the bench and
    // that object live.
    return *o->AddComponent<P>();
  }
  Harness h{MysteryOptions()};
};

TEST(ConcretePuzzleTest, EveryPuzzleClearsWithItsOwnLogLineAndFlag) {
  struct Case {
    const char* type;
    // Builds the puzzle on a given bench and returns it by its common interface, so both families
    // run through the same loop.
    std::function<Room::IMysteryBase&(PuzzleBench&, StateName flag)> make;
    StateName flag;
    const char* clearLog;  // null: the class has none
  };
  // The tag carries a puzzle type as an ordinary argument. The outer lambda reads the type back
  // from it and returns a maker for that class.
  auto combination = [](auto tag) {
    return [](PuzzleBench& b, StateName flag) -> Room::IMysteryBase& {
      auto& p = b.Make<typename decltype(tag)::type>();
      p.misteryName = flag;  // empty answer: complete at once
      return p;
    };
  };
  auto choosing = [](auto tag) {
    return [](PuzzleBench& b, StateName flag) -> Room::IMysteryBase& {
      auto& p = b.Make<typename decltype(tag)::type>();
      p.misteryName = flag;
      // An empty answer would throw here, so the answer is the single NoSet that the loop below
      // sends as its input.
      p.choosingAnswer = {StateName::NoSet};
      return p;
    };
  };
  const std::vector<Case> cases = {
      {"BalloonMystery", combination(std::type_identity<Mystery::BalloonMystery>{}), StateName::IsClearBalloonMystery,
       "Clear Balloon Mystery"},
      {"CoffeeCupMystery", combination(std::type_identity<Mystery::CoffeeCupMystery>{}),
       StateName::IsClearCoffeeCupMystery, nullptr},
      {"CookieMystery", combination(std::type_identity<Mystery::CookieMystery>{}), StateName::IsClearCookieMystery,
       "Clear Cookie Mystery"},
      {"MedalMystery", combination(std::type_identity<Mystery::MedalMystery>{}), StateName::IsClearMedalMystery,
       "Clear Medal Mystery"},
      {"PuddingMystery", combination(std::type_identity<Mystery::PuddingMystery>{}), StateName::IsClearPuddingMystery,
       nullptr},
      {"CawMarkMystery", choosing(std::type_identity<Mystery::CawMarkMystery>{}), StateName::IsClearCawMarkMystery,
       "Clear CawMark Mystery"},
      {"CoffeeCafeMystery", choosing(std::type_identity<Mystery::CoffeeCafeMystery>{}),
       StateName::IsClearCoffeeCafeMystery, "Clear CoffeeCafe Mystery"},
      {"IceColorMystery", choosing(std::type_identity<Mystery::IceColorMystery>{}), StateName::IsClearIceColorMystery,
       "Clear IceColor Mystery"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Every class gets its own bench, so the log and the recorded clips belong to that puzzle
    // alone.
    PuzzleBench b;
    auto& puzzle = c.make(b, c.flag);
    b.h.Step(1);
    b.h.log().Clear();
    // One input completes either kind: the empty combination has no entry to fail, and the
    // choosing window becomes just NoSet.
    puzzle.TryClearMystery(StateName::NoSet);
    EXPECT_TRUE(LoggedInOrder(b.h.log(), {"Complete"}));
    // No clear clips: the completion follows the wait at once.
    b.h.Wait(0.8 + 2 * kFrame);
    EXPECT_EQ(StateOf(c.flag), 1);
    if (c.clearLog) {
      EXPECT_TRUE(LoggedInOrder(b.h.log(), {"Complete", c.clearLog, "MoveRoom", "Move to CloseUp"}));
    } else {
      // The class has no clear line, so not even the words shared by the others may appear.
      EXPECT_FALSE(b.h.log().Contains("Clear "));
      EXPECT_TRUE(LoggedInOrder(b.h.log(), {"Complete", "MoveRoom", "Move to CloseUp"}));
    }
    EXPECT_TRUE(b.h.audio().plays().empty());
    EXPECT_FALSE(Gate().IsAnimating());
  }
}

TEST(CombinationAnswerTest, TheAnswerIsCompleteOnlyWhenEveryEntryHolds) {
  PuzzleBench b;
  auto& p = b.Make<Mystery::MedalMystery>();
  p.misteryName = StateName::IsClearMedalMystery;
  p.mysteryAnswerSet.Add(StateName::MedalInputTop, 1);
  p.mysteryAnswerSet.Add(StateName::MedalInputMiddle, 2);
  p.mysteryAnswerSet.Add(StateName::MedalInputBottom, 3);
  b.h.Step(1);
  b.h.log().Clear();
  const std::vector<std::pair<StateName, int>> inputs = {{StateName::MedalInputBottom, 3},
                                                         {StateName::MedalInputTop, 1},
                                                         {StateName::MedalInputBottom, 0},
                                                         {StateName::MedalInputMiddle, 2},
                                                         // states outside the answer do not count
                                                         {StateName::CookieInputStar, 5},
                                                         {StateName::MedalInputBottom, 3}};
  for (const auto& [state, value] : inputs) {
    // The state is written before the judgement, which reads the current values. Six calls give
    // six lines in the log, so the write alone does not judge.
    States()[state] = value;
    p.TryClearMystery(state);
  }
  // Bottom is right at first, but its 0 breaks it again, so Middle 2 completes nothing although
  // Top is already 1. Only when Bottom returns to 3 do all three entries hold. The order of the
  // inputs does not matter, just the values at the time of judging.
  EXPECT_EQ(LinesAmong(b.h.log(), {"Mistake", "Complete"}),
            (std::vector<std::string>{"Mistake", "Mistake", "Mistake", "Mistake", "Mistake", "Complete"}));
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
