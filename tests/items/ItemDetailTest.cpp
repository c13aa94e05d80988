#include <gtest/gtest.h>

#include <string>

#include "items/ItemsHarness.h"
#include "platform/core/World.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/render/Image.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using State::ItemName;
using State::StateName;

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
  EXPECT_EQ(Plays(h.audio(), "audio/se/break.wav"), 1);
  // Selected without the bar's tap sound.
  EXPECT_EQ(Plays(h.audio(), "audio/se/tap.wav"), 1);  // the one tap on the hammer
  EXPECT_EQ(h.Find("ItemBottle"), nullptr);
  EXPECT_EQ(h.Find("ItemHammer"), nullptr);
  EXPECT_NE(h.Find("ItemMedal_Blue"), nullptr);
  EXPECT_TRUE(h.world().Find("ItemMedal_Blue/Frame")->activeSelf());

  // The enlarged item is the medal now: a second tap does nothing.
  ASSERT_TRUE(h.Tap("ItemDetailPanel"));
  EXPECT_EQ(Plays(h.audio(), "audio/se/break.wav"), 1);
  EXPECT_EQ(Bar().selectedItemName, ItemName::Medal_Blue);
}

TEST_F(ItemDetailTest, ATapOnThePictureWithoutTheHammerSelectedDoesNothing) {
  // Nothing selected, then the bottle itself selected (as after a double tap).
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      ASSERT_TRUE(h.Tap("ItemBottle"));
    }
    ASSERT_TRUE(h.Tap("ItemDetailPanel"));
    EXPECT_EQ(StateOf(StateName::doUseBottle), 0);
    EXPECT_EQ(StateOf(StateName::doUseHammer), 0);
    EXPECT_EQ(StateOf(StateName::doGetMedalBlue), 0);
    EXPECT_EQ(Plays(h.audio(), "audio/se/break.wav"), 0);
    EXPECT_EQ(Picture(), "sprites/items/Bottle_large.svg");
  }
}

TEST_F(ItemDetailTest, TheHammerWithAnotherItemEnlargedDoesNothing) {
  ASSERT_TRUE(h.Tap("ItemHammer"));
  ASSERT_TRUE(h.Tap("ItemHammer"));  // now the hammer is enlarged
  ASSERT_TRUE(h.WaitInput(2));
  ASSERT_TRUE(h.Tap("ItemDetailPanel"));
  EXPECT_EQ(StateOf(StateName::doUseBottle), 0);
  EXPECT_EQ(Plays(h.audio(), "audio/se/break.wav"), 0);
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

}  // namespace
}  // namespace Brennik::Scripts::Testing
