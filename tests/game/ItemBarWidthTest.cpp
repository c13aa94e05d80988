#include <gtest/gtest.h>

#include <string>

#include "game/GameComponents.h"
#include "items/ItemPanelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Layout.h"
#include "state/StateManager.h"
#include "support/Harness.h"

// The real item bar with as many items in hand as the game allows at once (eight, when puzzles
// are solved out of hint order): every one on screen, none over another, each one selectable.
using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;
using Scripts::State::StateName;

TEST(ItemBar, EightItemsInHandAllFitOnScreenAndEachCanBeSelected) {
  Harness::Options options;
  options.assets = MOOCAFE_ASSETS_DIR;
  options.registerComponents = Scripts::RegisterGameComponents;
  Harness h(options);
  h.LoadScene("MainGame");
  h.Wait(1);
  auto& states = Scripts::State::StateManager::Instance()->allStates;
  const StateName got[] = {StateName::doGetMoney,  StateName::doGetDriver, StateName::doGetPhotoA,
                           StateName::doGetMilk,   StateName::doGetHammer, StateName::doGetBottle,
                           StateName::doGetPhotoB, StateName::doGetBinoculars};
  for (StateName s : got) states[s] = 1;
  h.Step();
  auto* bar = Scripts::Item::ItemPanelManager::Instance();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->createdItemButtons.Count(), 8u);
  const float width = 540;
  float lastRight = -1;
  for (const auto& [item, button] : bar->createdItemButtons) {
    ASSERT_TRUE(button);
    const auto r = Layout::ScreenRect(*static_cast<RectTransform*>(button->transform()));
    ASSERT_TRUE(r);
    EXPECT_GE(r->x, 0) << button->name();
    EXPECT_LE(r->x + r->width, width) << button->name();
    EXPECT_GE(r->x, lastRight) << button->name() << " overlaps the one before";
    lastRight = r->x + r->width;
  }
  for (const auto& [item, button] : bar->createdItemButtons) {
    ASSERT_TRUE(h.WaitInput(2));
    ASSERT_TRUE(h.Tap(button.Get())) << button->name();
    h.Wait(0.5);
    EXPECT_EQ(bar->selectedItemName, std::optional(item)) << button->name();
  }
  // Back to fewer: the buttons take their full size again.
  states[StateName::doUseBinoculars] = 1;
  h.Step();
  for (const auto& [item, button] : bar->createdItemButtons)
    EXPECT_FLOAT_EQ(button->transform()->localScale.x, 1) << button->name();
}
