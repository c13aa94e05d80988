#include <gtest/gtest.h>

#include <string>

#include "mystery/CoffeeCafeMystery.h"
#include "mystery/MysteryHarness.h"
#include "mystery/TypedAnswerSlots.h"
#include "platform/data/Assets.h"
#include "platform/render/SpriteRenderer.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using State::StateName;

// Three slots under a three-letter answer; the slots show their inputs by picture.
TEST(TypedAnswerSlotsTest, InputsAreWrittenFromTheFirstSlotAndMoveOnOnceTheRowIsFull) {
  Harness h{MysteryOptions()};
  h.LoadScene("Base");
  auto& assets = h.world().Service<Platform::Assets>();
  auto* puzzle = h.world().Spawn("Board")->AddComponent<Mystery::CoffeeCafeMystery>();
  puzzle->misteryName = StateName::IsClearCoffeeCafeMystery;
  puzzle->choosingAnswer = {StateName::CoffeeCafeInputC, StateName::CoffeeCafeInputO, StateName::CoffeeCafeInputC};
  auto* slots = h.world().Spawn("Letters")->AddComponent<Mystery::TypedAnswerSlots>();
  slots->_mystery = puzzle;
  for (int i = 0; i < 3; ++i) {
    auto* slot =
        h.world().Spawn("Letter" + std::to_string(i), slots->gameObject())->AddComponent<Platform::SpriteRenderer>();
    slot->sprite = assets.LoadSprite("sprites/rooms/tile.svg");  // cleared before the first frame
    slots->_spriteRenderers.push_back(slot);
  }
  // c and o by the colour pictures of the fixtures: p for C, b for O; the E has none.
  slots->_spriteDefs.Add(StateName::CoffeeCafeInputC, assets.LoadSprite("sprites/rooms/ice_pink.svg"));
  slots->_spriteDefs.Add(StateName::CoffeeCafeInputO, assets.LoadSprite("sprites/rooms/ice_blue.svg"));
  h.Step(1);
  auto row = [&] {
    std::string out;
    for (auto& slot : slots->_spriteRenderers) {
      const std::string path = slot->sprite ? slot->sprite->path : "";
      out += path.empty() ? "_" : path.substr(path.find('_') + 1, 1);
    }
    return out;
  };
  EXPECT_EQ(row(), "___");
  puzzle->TryClearMystery(StateName::CoffeeCafeInputO);
  EXPECT_EQ(row(), "b__");
  puzzle->TryClearMystery(StateName::CoffeeCafeInputC);
  EXPECT_EQ(row(), "bp_");
  puzzle->TryClearMystery(StateName::CoffeeCafeInputO);
  EXPECT_EQ(row(), "bpb");
  puzzle->TryClearMystery(StateName::CoffeeCafeInputC);
  EXPECT_EQ(row(), "pbp");
  // A letter without its picture leaves its slot empty, is reported, and the puzzle still judges.
  h.log().Clear();
  puzzle->TryClearMystery(StateName::CoffeeCafeInputE);
  EXPECT_EQ(row(), "bp_");
  EXPECT_TRUE(h.log().Contains("TypedAnswerSlots on \"Letters\": _spriteDefs has no CoffeeCafeInputE"));
  EXPECT_TRUE(h.log().Contains("Mistake"));
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
