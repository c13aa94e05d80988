#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemsHarness.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/render/Image.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using State::ItemName;
using State::StateName;

constexpr const char* kBreak = "audio/se/break.wav";
constexpr const char* kRefused = "audio/se/push.wav";  // the fixture's refused clip

// The bottle is obtained (its view opens by itself) and the hammer is in hand.
class ItemDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.LoadScene("Items");
    h.Step(1);
    States()[StateName::doGetHammer] = 1;
    States()[StateName::doGetBottle] = 1;
    h.Step(1);  // the new buttons and the view start
    ASSERT_TRUE(h.WaitInput(2));
  }
  std::string Picture() {
    auto* image = h.world().FindWithTag("ItemDetailImage")->GetComponent<Platform::Image>();
    return image->sprite ? image->sprite->path : "none";
  }
  Platform::RectTransform& PictureRect() {
    return *dynamic_cast<Platform::RectTransform*>(h.world().FindWithTag("ItemDetailImage")->transform());
  }

  Harness h{RoomsFixtureOptions()};
};

TEST_F(ItemDetailTest, TheHammerBreaksTheEnlargedBottle) {
  ASSERT_EQ(Picture(), "sprites/items/Bottle_large.svg");
  ASSERT_TRUE(h.Tap("ItemHammer"));
  ASSERT_EQ(Bar().selectedItemName, ItemName::Hammer);

  ASSERT_TRUE(h.Tap("ItemDetailPanel"));
  EXPECT_EQ(StateOf(StateName::doUseBottle), 1);
  EXPECT_EQ(StateOf(StateName::doUseHammer), 1);
  EXPECT_EQ(StateOf(StateName::doGetMedalBlue), 1);
  EXPECT_EQ(Bar().selectedItemName, ItemName::Medal_Blue);
  EXPECT_EQ(Bar().detailItemName, ItemName::Medal_Blue);
  EXPECT_EQ(Picture(), "sprites/items/Medal_Blue_large.svg");
  EXPECT_EQ(Plays(h.audio(), kBreak), 1);
  EXPECT_EQ(Plays(h.audio(), kRefused), 0);
  // Selected without the bar's tap sound.
  EXPECT_EQ(Plays(h.audio(), "audio/se/tap.wav"), 1);  // the one tap on the hammer
  EXPECT_EQ(h.Find("ItemBottle"), nullptr);
  EXPECT_EQ(h.Find("ItemHammer"), nullptr);
  EXPECT_NE(h.Find("ItemMedal_Blue"), nullptr);
  EXPECT_TRUE(h.world().Find("ItemMedal_Blue/Frame")->activeSelf());

  // The enlarged item is the medal now: a second tap is refused.
  ASSERT_TRUE(h.Tap("ItemDetailPanel"));
  EXPECT_EQ(Plays(h.audio(), kBreak), 1);
  EXPECT_EQ(Plays(h.audio(), kRefused), 1);
  EXPECT_EQ(Bar().selectedItemName, ItemName::Medal_Blue);
}

TEST_F(ItemDetailTest, ATapOnThePictureWithoutTheHammerSelectedChangesNothing) {
  // Nothing selected, then the bottle itself selected (as after a double tap).
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      ASSERT_TRUE(h.Tap("ItemBottle"));
    }
    ASSERT_TRUE(h.Tap("ItemDetailPanel"));
    EXPECT_EQ(StateOf(StateName::doUseBottle), 0);
    EXPECT_EQ(StateOf(StateName::doUseHammer), 0);
    EXPECT_EQ(StateOf(StateName::doGetMedalBlue), 0);
    EXPECT_EQ(Plays(h.audio(), kBreak), 0);
    EXPECT_EQ(Picture(), "sprites/items/Bottle_large.svg");
  }
}

TEST_F(ItemDetailTest, TheHammerWithAnotherItemEnlargedChangesNothing) {
  ASSERT_TRUE(h.Tap("ItemHammer"));
  ASSERT_TRUE(h.Tap("ItemHammer"));  // now the hammer is enlarged
  ASSERT_TRUE(h.WaitInput(2));
  ASSERT_TRUE(h.Tap("ItemDetailPanel"));
  EXPECT_EQ(StateOf(StateName::doUseBottle), 0);
  EXPECT_EQ(Plays(h.audio(), kBreak), 0);
}

TEST_F(ItemDetailTest, CloseHidesWithItsAnimationThenDestroysTheViewAndKeepsTheSelection) {
  ASSERT_TRUE(h.Tap("ItemHammer"));
  ASSERT_TRUE(h.Tap("ItemDetailPanelCloseButton"));
  // Hiding: still there, input locked by the animation.
  EXPECT_NE(h.world().FindWithTag("ItemDetailImage"), nullptr);
  EXPECT_FALSE(h.InputOpen());
  ASSERT_TRUE(h.WaitInput(2));
  h.Step(1);
  EXPECT_EQ(h.world().FindWithTag("ItemDetailImage"), nullptr);
  EXPECT_EQ(h.world().Find("ItemDetailCanvas", true), nullptr);
  EXPECT_EQ(Bar().selectedItemName, ItemName::Hammer);
  EXPECT_EQ(Bar().detailItemName, ItemName::Bottle);
}

// Which item is enlarged and which selected when the picture is tapped, reached through the bar.
struct TapCase {
  const char* name;
  std::vector<const char*> barTaps;
  ItemName enlarged;
  std::optional<ItemName> selected;
  bool breaks;
};

class ItemDetailTapTest : public ItemDetailTest, public ::testing::WithParamInterface<TapCase> {};

// Every tap on the picture is answered: the one combination by breaking the bottle, every other
// by the refused sound and a sideways shake that ends where the picture stands.
TEST_P(ItemDetailTapTest, ATapIsAnsweredByTheBreakOrByARefusal) {
  const TapCase& c = GetParam();
  for (const char* button : c.barTaps) {
    ASSERT_TRUE(h.Tap(button)) << button;
    ASSERT_TRUE(h.WaitInput(2));
  }
  ASSERT_EQ(Bar().detailItemName, c.enlarged);
  ASSERT_EQ(Bar().selectedItemName, c.selected);
  auto& picture = PictureRect();
  const Platform::Vector2 home = picture.anchoredPosition;
  ASSERT_EQ(home.x, 30.f);  // the fixture's place, not the rect's default
  ASSERT_EQ(home.y, 20.f);

  ASSERT_TRUE(h.Tap("ItemDetailPanel"));
  EXPECT_EQ(Plays(h.audio(), kBreak), c.breaks ? 1 : 0);
  EXPECT_EQ(Plays(h.audio(), kRefused), c.breaks ? 0 : 1);
  EXPECT_EQ(StateOf(StateName::doUseBottle), c.breaks ? 1 : 0);
  float farthest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    h.Step(1);
    farthest = std::max(farthest, std::abs(picture.anchoredPosition.x - home.x));
    EXPECT_EQ(picture.anchoredPosition.y, home.y) << "frame " << frame;
  }
  if (c.breaks) {
    EXPECT_EQ(farthest, 0.f) << "the working combination does not shake";
  } else {
    EXPECT_GT(farthest, 1.f) << "no shake to see";
    EXPECT_LE(farthest, 8.001f) << "a small shake, by the template's distance";
  }
  EXPECT_EQ(picture.anchoredPosition.x, home.x);
}

INSTANTIATE_TEST_SUITE_P(
    EnlargedAndSelected, ItemDetailTapTest,
    ::testing::Values(
        TapCase{"BottleNothingSelected", {}, ItemName::Bottle, std::nullopt, false},
        TapCase{"BottleBottleSelected", {"ItemBottle"}, ItemName::Bottle, ItemName::Bottle, false},
        TapCase{"BottleHammerSelected", {"ItemHammer"}, ItemName::Bottle, ItemName::Hammer, true},
        TapCase{"HammerHammerSelected", {"ItemHammer", "ItemHammer"}, ItemName::Hammer, ItemName::Hammer, false},
        TapCase{"HammerBottleSelected",
                {"ItemHammer", "ItemHammer", "ItemBottle"},
                ItemName::Hammer,
                ItemName::Bottle,
                false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(ItemDetailTest, TapsDuringAShakeStartItAgainAndItEndsAtHome) {
  auto& picture = PictureRect();
  const Platform::Vector2 home = picture.anchoredPosition;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(h.Tap("ItemDetailPanel"));
    h.Step(2);
    EXPECT_NE(picture.anchoredPosition.x, home.x) << "tap " << i << ": no shake to see";
    EXPECT_LE(std::abs(picture.anchoredPosition.x - home.x), 8.001f) << "tap " << i << ": drifted";
  }
  EXPECT_EQ(Plays(h.audio(), kRefused), 5);
  h.Wait(1);
  EXPECT_EQ(picture.anchoredPosition.x, home.x);
  EXPECT_EQ(picture.anchoredPosition.y, home.y);
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
