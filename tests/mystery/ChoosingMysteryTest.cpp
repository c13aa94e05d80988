/*
 * Feeds inputs to choosing puzzles and checks the judgements, the delayed clear and the row of
 * pictures that mirrors the inputs. A puzzle keeps its newest inputs, at most as many as the
 * answer has, tells its subscribers, and then judges that window. A full match starts a wait of
 * 0.8 s, and the solved flag and the room move follow only if no later input breaks the match. The
 * picture tests attach an IceColorTexture to a puzzle and read its slots from left to right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mystery/CoffeeCafeMystery.h"
#include "mystery/IceColorMystery.h"
#include "mystery/IceColorTexture.h"
#include "mystery/MysteryHarness.h"
#include "platform/data/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/MoveHandler.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using Mystery::ChoosingMysteryBase;
using State::StateName;

constexpr double kFrame = 1.0 / 60;
// Three symbols and one that is in none of the answers.
constexpr StateName A = StateName::CoffeeCafeInputA, B = StateName::CoffeeCafeInputC, C = StateName::CoffeeCafeInputE,
                    X = StateName::CoffeeCafeInputO;

// A choosing puzzle built by code, whose handler leads to the close-up.
class Bench {
 public:
  explicit Bench(std::vector<StateName> answer) {
    h.LoadScene("Base");
    auto* o = h.world().Spawn("Puzzle");
    auto* handler = o->AddComponent<Room::MoveHandler>();
    handler->isCallAnotherScript = true;
    handler->nextRoom = h.world().Service<Platform::Assets>().LoadTemplate("templates/rooms/CloseUp.json");
    puzzle = o->AddComponent<Mystery::CoffeeCafeMystery>();
    puzzle->misteryName = StateName::IsClearCoffeeCafeMystery;
    puzzle->choosingAnswer = std::move(answer);
    // The fields are filled before this first frame, so the components start with their data in
    // place.
    h.Step(1);
    h.log().Clear();
  }
  // Other log lines are filtered out, which leaves the judgements in the order they were made.
  std::vector<std::string> Judgements() { return LinesAmong(h.log(), {"Mistake", "Correct", "Complete"}); }
  bool Solved() { return StateOf(StateName::IsClearCoffeeCafeMystery) == 1; }

  Harness h{MysteryOptions()};
  // Belongs to the spawned object in the harness's world, so it must not be used after that object
  // is destroyed.
  ChoosingMysteryBase* puzzle = nullptr;
};

// A window that is still short is compared with the start of the answer. For A, A, C the windows
// are [A], [A, A] and [A, A, C], which gives Correct, Mistake and Mistake.
TEST(ChoosingMysteryTest, TheWindowOfRecentInputsIsJudgedAgainstTheAnswer) {
  struct Case {
    const char* name;
    std::vector<StateName> inputs;
    std::vector<std::string> judgements;
  };
  const std::vector<Case> cases = {
      {"in order", {A, B, C}, {"Correct", "Correct", "Complete"}},
      // the window holds C, A, B before the last input and A, B, C after it
      {"a wrong start needs no undoing", {A, C, A, B, C}, {"Correct", "Mistake", "Mistake", "Mistake", "Complete"}},
      {"a foreign symbol first", {X, A, B, C}, {"Mistake", "Mistake", "Mistake", "Complete"}},
      // every input of the window counts, not the newest alone
      {"the newest fits, an older one does not", {A, A, C}, {"Correct", "Mistake", "Mistake"}},
      {"only the last of three fits", {X, X, C}, {"Mistake", "Mistake", "Mistake"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bench for every case, so that no inputs carry over from the one before.
    Bench b({A, B, C});
    for (StateName input : c.inputs) b.puzzle->TryClearMystery(input);
    EXPECT_EQ(b.Judgements(), c.judgements);
    // The window never outgrows the answer: five inputs against an answer of three still leave at
    // most three.
    EXPECT_LE(b.puzzle->userAnswer.size(), 3u);
    if (c.judgements.back() != "Complete") continue;
    EXPECT_EQ(b.puzzle->userAnswer, (std::vector<StateName>{A, B, C}));
    // A complete answer holds room moves back while its wait runs.
    EXPECT_FALSE(Gate().CanMoveRoom());
  }
}

TEST(ChoosingMysteryTest, AnInputDuringTheWaitClearsOnlyIfTheWindowStillMatches) {
  {
    SCOPED_TRACE("A, B, C: any further input cancels");
    Bench b({A, B, C});
    for (StateName input : {A, B, C}) b.puzzle->TryClearMystery(input);
    // Half of the 0.8 s wait, so the next input arrives before the clear has begun.
    b.h.Wait(0.4);
    // The window slides from A, B, C to B, C, A. That no longer matches, so the pending clear is
    // dropped and room moves are allowed again.
    b.puzzle->TryClearMystery(A);
    EXPECT_EQ(b.Judgements().back(), "Mistake");
    EXPECT_TRUE(Gate().CanMoveRoom());
    b.h.Wait(3);
    EXPECT_FALSE(b.Solved());
  }
  {
    SCOPED_TRACE("A, A, A: a further A waits again");
    Bench b({A, A, A});
    for (StateName input : {A, A, A}) b.puzzle->TryClearMystery(input);
    b.h.Wait(0.5);
    // The oldest A drops out and the new one comes in, so the window still matches. The wait
    // starts over: had the first one kept running, the flag would be set 0.3 s from here and not
    // 0.8 s.
    b.puzzle->TryClearMystery(A);
    const double again = b.h.world().time().time;
    EXPECT_EQ(b.Judgements(), (std::vector<std::string>{"Correct", "Correct", "Complete", "Complete"}));
    const double solved = StepUntil(b.h, [&] { return b.Solved(); });
    EXPECT_NEAR(solved - again, 0.8, 1.5 * kFrame);  // no clips: the completion follows the wait
    EXPECT_EQ(Saved(b.h.store(), "AllStates")["IsClearCoffeeCafeMystery"], 1);
    EXPECT_TRUE(LoggedInOrder(b.h.log(), {"Clear CoffeeCafe Mystery", "MoveRoom", "Move to CloseUp"}));
    EXPECT_NE(b.h.Find("CloseUp"), nullptr);
  }
}

TEST(ChoosingMysteryTest, SubscribersGetTheLiveListAfterTheInputAndBeforeTheJudgement) {
  Bench b({A, B});
  std::vector<std::vector<StateName>> seen;
  std::vector<std::size_t> judgedBefore;
  bool live = true;
  b.puzzle->OnChangeUserAnswer()
      .Subscribe([&](const std::vector<StateName>& list) {
        // Comparing addresses shows that the subscriber gets the puzzle's own list and not a copy.
        // The next line has to copy it, because later inputs change that list.
        live = live && &list == &b.puzzle->userAnswer;
        seen.push_back(list);
        judgedBefore.push_back(b.Judgements().size());
      })
      .AddTo(b.puzzle->gameObject());
  for (StateName input : {X, A, B}) b.puzzle->TryClearMystery(input);
  EXPECT_TRUE(live);
  // With an answer of two, the third input pushes X out, so the last list seen is A, B.
  EXPECT_EQ(seen, (std::vector<std::vector<StateName>>{{X}, {X, A}, {A, B}}));
  // Each count leaves out the judgement of the input being reported, which is logged only after
  // the subscribers have run.
  EXPECT_EQ(judgedBefore, (std::vector<std::size_t>{0, 1, 2}));
}

TEST(ChoosingMysteryTest, AnEmptyAnswerIsReportedNotJudged) {
  Bench b({});
  // Unlike a combination puzzle, which is complete at once with an empty answer, a choosing puzzle
  // throws and logs no judgement.
  EXPECT_THROW(b.puzzle->TryClearMystery(A), std::invalid_argument);
  EXPECT_TRUE(b.Judgements().empty());
}

TEST(IceColorTextureTest, InputsStandAtTheRightEndOfTheRow) {
  Harness h{MysteryOptions()};
  h.LoadScene("Base");
  auto& assets = h.world().Service<Platform::Assets>();
  auto* o = h.world().Spawn("Freezer");
  auto* puzzle = o->AddComponent<Mystery::IceColorMystery>();
  puzzle->misteryName = StateName::IsClearIceColorMystery;
  puzzle->choosingAnswer = {StateName::IceColorInputPink, StateName::IceColorInputBlue, StateName::IceColorInputPink};
  auto* texture = h.world().Spawn("Slots")->AddComponent<Mystery::IceColorTexture>();
  texture->_iceColorMystery = puzzle;
  for (int i = 0; i < 3; ++i) {
    auto* slot =
        h.world().Spawn("Slot" + std::to_string(i), texture->gameObject())->AddComponent<Platform::SpriteRenderer>();
    // With a picture in the slot from the start, the empty row below proves that it was cleared
    // and was not merely never filled.
    slot->sprite = assets.LoadSprite("sprites/rooms/tile.svg");  // cleared before the first frame
    texture->_spriteRenderers.push_back(slot);
  }
  texture->_spriteDefs.Add(StateName::IceColorInputPink, assets.LoadSprite("sprites/rooms/ice_pink.svg"));
  texture->_spriteDefs.Add(StateName::IceColorInputBlue, assets.LoadSprite("sprites/rooms/ice_blue.svg"));
  texture->_spriteDefs.Add(StateName::IceColorInputYellow, assets.LoadSprite("sprites/rooms/ice_yellow.svg"));
  h.Step(1);
  auto row = [&] {
    std::string out;
    for (auto& slot : texture->_spriteRenderers) {
      const std::string path = slot->sprite ? slot->sprite->path : "";
      // The letter after the underscore stands for the colour, so ice_pink gives p. The tile's
      // path has no underscore; npos + 1 wraps to 0, and a slot that was not cleared would show s.
      out += path.empty() ? "_" : path.substr(path.find('_') + 1, 1);  // p, b, y
      out += ' ';
    }
    return out;
  };
  EXPECT_EQ(row(), "_ _ _ ");
  // Yellow is not in the answer but is shown all the same: the row follows the inputs, not their
  // correctness.
  puzzle->TryClearMystery(StateName::IceColorInputYellow);
  EXPECT_EQ(row(), "_ _ y ");
  puzzle->TryClearMystery(StateName::IceColorInputPink);
  EXPECT_EQ(row(), "_ y p ");
  puzzle->TryClearMystery(StateName::IceColorInputBlue);
  EXPECT_EQ(row(), "y p b ");
  // A fourth input for three slots: yellow leaves on the left and the others move up one place.
  puzzle->TryClearMystery(StateName::IceColorInputPink);
  EXPECT_EQ(row(), "p b p ");
}

// A colour without its picture is the author's slip in the row only: it is reported, naming the
// object and the field, and the puzzle still judges every input.
TEST(IceColorTextureTest, AMissingPictureIsReportedAndThePuzzleStillJudges) {
  Harness h{MysteryOptions()};
  h.LoadScene("Base");
  auto& assets = h.world().Service<Platform::Assets>();
  auto* o = h.world().Spawn("Freezer");
  auto* puzzle = o->AddComponent<Mystery::IceColorMystery>();
  puzzle->misteryName = StateName::IsClearIceColorMystery;
  puzzle->choosingAnswer = {StateName::IceColorInputPink, StateName::IceColorInputBlue};
  auto* texture = h.world().Spawn("Slots")->AddComponent<Mystery::IceColorTexture>();
  texture->_iceColorMystery = puzzle;
  for (int i = 0; i < 2; ++i)
    texture->_spriteRenderers.push_back(
        h.world().Spawn("Slot" + std::to_string(i), texture->gameObject())->AddComponent<Platform::SpriteRenderer>());
  // Blue is deliberately given no picture.
  texture->_spriteDefs.Add(StateName::IceColorInputPink, assets.LoadSprite("sprites/rooms/ice_pink.svg"));
  h.Step(1);
  h.log().Clear();
  puzzle->TryClearMystery(StateName::IceColorInputPink);
  puzzle->TryClearMystery(StateName::IceColorInputBlue);
  EXPECT_EQ(LinesAmong(h.log(), {"Mistake", "Correct", "Complete"}), (std::vector<std::string>{"Correct", "Complete"}));
  EXPECT_TRUE(h.log().Contains("IceColorTexture on \"Slots\": _spriteDefs has no IceColorInputBlue"));
  ASSERT_NE(texture->_spriteRenderers[0]->sprite, nullptr);
  // Pink stood in the right slot after the first input and has moved left. The right slot is now
  // blue's, and it is blank instead of still showing pink.
  EXPECT_EQ(texture->_spriteRenderers[0]->sprite->path, "sprites/rooms/ice_pink.svg");
  EXPECT_EQ(texture->_spriteRenderers[1]->sprite, nullptr);
}

TEST(IceColorTextureTest, ARowWithoutItsPuzzleNamesTheField) {
  Harness h{MysteryOptions()};
  h.LoadScene("Base");
  h.world().Spawn("Slots")->AddComponent<Mystery::IceColorTexture>();
  // The missing puzzle is reported when the row starts, before there is any input.
  h.Step(1);
  EXPECT_TRUE(h.log().Contains("IceColorTexture on \"Slots\": _iceColorMystery is not set"));
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
