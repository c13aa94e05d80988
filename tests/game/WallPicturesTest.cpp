// A wall seen again must show what was done in its close-ups: for each change a player can make,
// the wall built after the change has to look different from the wall built before it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/GameComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/save/KeyValueStore.h"
#include "state/ItemName.h"
#include "state/StateManager.h"
#include "state/StateName.h"
#include "support/Harness.h"

namespace {

using Brennik::Scripts::State::ItemName;
using Brennik::Scripts::State::StateManager;
using S = Brennik::Scripts::State::StateName;
using States = std::vector<std::pair<S, int>>;

struct Change {
  const char* wall;
  const char* what;
  States before;
  States after;  // on top of `before`
};

const Change kChanges[] = {
    {"Counter", "capsule comes out", {}, {{S::doUseMoney, 1}}},
    {"Counter", "capsule taken", {{S::doUseMoney, 1}}, {{S::doGetDriver, 1}}},
    {"Counter", "panel unscrewed", {}, {{S::doUseDriver, 1}}},
    {"Counter", "photo A taken", {{S::doUseDriver, 1}}, {{S::doGetPhotoA, 1}}},
    {"Counter", "left cup turned", {}, {{S::CoffeeCupInputLeft, 2}}},
    {"Counter", "right cup turned", {}, {{S::CoffeeCupInputRight, 1}}},
    {"Counter", "cabinet opened", {}, {{S::IsClearCoffeeCupMystery, 1}}},
    {"Counter", "milk taken", {{S::IsClearCoffeeCupMystery, 1}}, {{S::doGetMilk, 1}}},
    {"Showcase", "freezer opened", {}, {{S::IsClearIceColorMystery, 1}}},
    {"Showcase", "bottle taken", {{S::IsClearIceColorMystery, 1}}, {{S::doGetBottle, 1}}},
    {"Showcase", "pudding topping changed", {}, {{S::PuddingInputCenterLeft, 3}}},
    {"Showcase", "pudding case opened", {}, {{S::IsClearPuddingMystery, 1}}},
    {"Showcase", "binoculars taken", {{S::IsClearPuddingMystery, 1}}, {{S::doGetBinoculars, 1}}},
    {"Showcase", "balloon coloured", {}, {{S::BalloonInputLeft, 1}}},
    {"Showcase", "balloon popped", {{S::BalloonInputRight, 4}}, {{S::IsClearBalloonMystery, 1}}},
    {"Entrance", "poster opened", {}, {{S::IsClearCawMarkMystery, 1}}},
    {"Entrance", "hammer taken", {{S::IsClearCawMarkMystery, 1}}, {{S::doGetHammer, 1}}},
    {"Entrance", "board spelled", {}, {{S::IsClearCoffeeCafeMystery, 1}}},
    {"Entrance", "photo B taken", {{S::IsClearCoffeeCafeMystery, 1}}, {{S::doGetPhotoB, 1}}},
    {"Entrance", "blue medal set", {}, {{S::doUseMedalBlue, 1}}},
    {"Entrance", "brown medal turned", {{S::doUseMedalBrown, 1}}, {{S::MedalInputMiddle, 2}}},
    {"Entrance", "green medal set", {}, {{S::doUseMedalGreen, 1}}},
    {"Entrance", "door opened", {}, {{S::IsClearMedalMystery, 1}}},
    {"Window", "coin taken", {}, {{S::doGetMoney, 1}}},
    {"Window", "phone charged", {}, {{S::doUseChargingCable, 1}}},
    {"Window", "cookie jar opened", {}, {{S::IsClearCookieMystery, 1}}},
    {"Window", "brown medal taken", {{S::IsClearCookieMystery, 1}}, {{S::doGetMedalBrown, 1}}},
    {"Window", "milk given", {}, {{S::doUseMilk, 1}}},
    {"Window", "cable taken", {{S::doUseMilk, 1}}, {{S::doGetChargingCable, 1}}},
};

const char* const kWalls[] = {"Counter", "Showcase", "Entrance", "Window"};

// The rows of the 540 x 960 screen between the tool panel and the item bar: the room view only,
// so items that come and go in the bar do not count as a change of the wall.
constexpr int kTop = 140, kBottom = 780, kWidth = 540;

class WallPictures : public ::testing::Test {
 protected:
  static Brennik::Testing::Harness::Options Options() {
    Brennik::Testing::Harness::Options o;
    o.assets = MOOCAFE_ASSETS_DIR;
    o.registerComponents = Brennik::Scripts::RegisterGameComponents;
    return o;
  }

  void SetUp() override {
    h.store().SaveBool("doWatchHowto", true);
    h.LoadScene("MainGame");
    ASSERT_TRUE(h.WaitInput());
    // Items got by a state written here must not open their enlarged view over the room.
    for (const auto& member : EnumMembers(ItemName{})) Manager().itemFirstGetStates.Set(member.value, true);
  }

  StateManager& Manager() { return *StateManager::Instance(); }

  void Set(const States& states) {
    for (const auto& [state, value] : states) Manager().allStates[state] = value;
  }

  void Reset() {
    std::vector<S> all;
    for (const auto& entry : Manager().allStates.Values()) all.push_back(entry.first);
    for (S state : all) Manager().allStates[state] = 0;
  }

  // The wall built afresh on the current states, as a player who walks back to it sees it.
  std::vector<std::array<std::uint8_t, 4>> Picture(const std::string& wall) {
    for (const char* name : kWalls)
      if (auto* room = h.Find(name); room && !room->transform()->parent()) h.world().Destroy(room);
    h.Step();
    EXPECT_NE(h.Instantiate("templates/rooms/" + wall + ".json"), nullptr);
    h.Step(2);
    std::vector<std::array<std::uint8_t, 4>> pixels;
    for (int y = kTop; y < kBottom; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(h.backend().PixelAt(x, y));
    return pixels;
  }

  Brennik::Testing::Harness h{Options()};
};

TEST_F(WallPictures, EveryChangeInAClosedUpObjectShowsOnItsWall) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(std::string(change.wall) + ": " + change.what);
    Reset();
    Set(change.before);
    const auto before = Picture(change.wall);
    Set(change.after);
    const auto after = Picture(change.wall);
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
      if (before[i] != after[i]) ++changed;
    // The smallest change (a pudding's topping) covers some fifty pixels at this size.
    EXPECT_GT(changed, 25) << "the wall looks the same after the change";
  }
}

}  // namespace
