/*
 * Drives the item bar through the state dictionary and through taps, then reads back its buttons,
 * selection, enlarged view, log and save store. Writing a doGet or doUse state is what adds or
 * removes a button, and some effects show at once while the tests give buttons a step to settle.
 * The fixture loads the Items scene and runs one frame first, so its tests see items obtained
 * during play. The last test prepares the states before that scene loads and so covers items
 * already in hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemButton.h"
#include "items/ItemsHarness.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/render/Image.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using State::ItemName;
using State::StateName;

class ItemPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.LoadScene("Items");
    h.Step(1);
  }

  // The names of the bar's buttons, left to right, as they stand after the frame.
  std::vector<std::string> BarButtons() {
    std::vector<std::string> out;
    // A removed button can still be among the children, marked for destruction, so it is left out
    // of the list.
    for (const auto& child : h.Find("ItemPanel")->children())
      if (!child->isPendingDestroy()) out.push_back(child->name());
    return out;
  }
  float XOf(const std::string& button) {
    // The button must exist and have a RectTransform, because neither result is checked before it
    // is used.
    return dynamic_cast<Platform::RectTransform*>(h.Find(button)->transform())->anchoredPosition.x;
  }
  // A hidden frame has to be found as well, since activeSelf is read through the returned pointer.
  bool FrameShown(const std::string& button) { return h.world().Find(button + "/Frame", true)->activeSelf(); }
  bool DetailOpen() { return h.world().FindWithTag("ItemDetailImage") != nullptr; }
  std::string DetailPicture() {
    // Call this only while the view is open; with no tagged image there is nothing to read the
    // component from.
    auto* image = h.world().FindWithTag("ItemDetailImage")->GetComponent<Platform::Image>();
    return image->sprite ? image->sprite->path : "none";
  }

  Harness h{RoomsFixtureOptions()};
};

TEST_F(ItemPanelTest, ButtonsFollowTheStatesInTheOrderOfAcquisition) {
  EXPECT_TRUE(BarButtons().empty());
  States()[StateName::doGetDriver] = 1;
  States()[StateName::doGetMoney] = 1;
  h.Step(1);
  EXPECT_EQ(BarButtons(), (std::vector<std::string>{"ItemDriver", "ItemMoney"}));
  EXPECT_TRUE(h.log().Contains("itemName : Driver"));
  // Side by side: the first where its template puts it, the next a width (160) and a gap (20) on.
  EXPECT_FLOAT_EQ(XOf("ItemDriver"), 100);
  EXPECT_FLOAT_EQ(XOf("ItemMoney"), 280);

  // The doGet state stays 1 here, so the doUse state alone takes the item out of the bar, and
  // setting it back to 0 returns the item.
  States()[StateName::doUseDriver] = 1;
  h.Step(1);
  EXPECT_EQ(BarButtons(), (std::vector<std::string>{"ItemMoney"}));
  // The remaining button closes up, from 280 to the first place at 100.
  EXPECT_FLOAT_EQ(XOf("ItemMoney"), 100);

  // Shown again, it goes to the end.
  States()[StateName::doUseDriver] = 0;
  h.Step(1);
  EXPECT_EQ(BarButtons(), (std::vector<std::string>{"ItemMoney", "ItemDriver"}));
}

TEST_F(ItemPanelTest, RewritingAStateWithItsValueChangesNothing) {
  States()[StateName::doGetDriver] = 1;
  h.Step(1);
  // A button that was removed and built again would have the same name but another instance id, so
  // the id shows that the old one was kept.
  const int id = h.Find("ItemDriver")->GetInstanceID();
  const int added = h.log().Count("itemName : ");
  States()[StateName::doGetDriver] = 1;
  States()[StateName::doUseMoney] = 0;
  h.Step(1);
  EXPECT_EQ(h.Find("ItemDriver")->GetInstanceID(), id);
  EXPECT_EQ(h.log().Count("itemName : "), added);
  EXPECT_EQ(BarButtons(), (std::vector<std::string>{"ItemDriver"}));
}

TEST_F(ItemPanelTest, FirstObtainingDuringPlayOpensTheViewOnlyOnce) {
  States()[StateName::doGetBottle] = 1;
  // No frame has run since the write: the view opens, and the first-get mark is saved, inside the
  // assignment itself.
  EXPECT_TRUE(DetailOpen());
  EXPECT_EQ(DetailPicture(), "sprites/items/Bottle_large.svg");
  EXPECT_EQ(Bar().detailItemName, ItemName::Bottle);
  EXPECT_FALSE(Bar().selectedItemName.has_value());  // opening does not select
  EXPECT_EQ(Saved(h.store(), "ItemFirstGetStates")["Bottle"], true);

  h.Step(1);
  // Input must be open before the close button can be tapped, and the second wait lets the closing
  // finish before the view is looked for.
  ASSERT_TRUE(h.WaitInput(2));
  ASSERT_TRUE(h.Tap("ItemDetailPanelCloseButton"));
  ASSERT_TRUE(h.WaitInput(2));
  ASSERT_FALSE(DetailOpen());

  // Given away and back again: already obtained once, so no view.
  States()[StateName::doUseBottle] = 1;
  States()[StateName::doUseBottle] = 0;
  h.Step(1);
  EXPECT_NE(h.Find("ItemBottle"), nullptr);
  EXPECT_FALSE(DetailOpen());
}

TEST_F(ItemPanelTest, AnItemWithoutTheViewSwitchOpensNothingButIsMarked) {
  States()[StateName::doGetDriver] = 1;
  h.Step(1);
  EXPECT_FALSE(DetailOpen());
  EXPECT_EQ(Saved(h.store(), "ItemFirstGetStates")["Driver"], true);
  // A key that is absent would read as null, which is not equal to false, so this also shows that
  // items not yet obtained have an entry.
  EXPECT_EQ(Saved(h.store(), "ItemFirstGetStates")["Money"], false);
}

TEST_F(ItemPanelTest, TapSelectsTapAgainEnlargesAnotherTapMovesTheSelection) {
  States()[StateName::doGetDriver] = 1;
  States()[StateName::doGetMoney] = 1;
  h.Step(1);
  EXPECT_FALSE(FrameShown("ItemDriver"));

  ASSERT_TRUE(h.Tap("ItemDriver"));
  EXPECT_EQ(Bar().selectedItemName, ItemName::Driver);
  EXPECT_TRUE(FrameShown("ItemDriver"));
  EXPECT_TRUE(h.log().Contains("SingleTapItemButton : Driver"));
  EXPECT_TRUE(h.log().Contains("SelectItem: ItemDriver"));
  EXPECT_EQ(Plays(h.audio(), "audio/se/tap.wav"), 1);   // the bar's tap sound
  EXPECT_EQ(Plays(h.audio(), "audio/se/item.wav"), 1);  // the button's own click sound
  EXPECT_FALSE(DetailOpen());

  // The Driver is already selected, so this tap enlarges it and leaves both the selection and the
  // frame in place.
  ASSERT_TRUE(h.Tap("ItemDriver"));
  EXPECT_TRUE(DetailOpen());
  EXPECT_EQ(DetailPicture(), "sprites/items/Driver_large.svg");
  EXPECT_EQ(Bar().selectedItemName, ItemName::Driver);
  EXPECT_TRUE(FrameShown("ItemDriver"));

  // The view leaves the bar free: another item can be selected while one is enlarged.
  ASSERT_TRUE(h.WaitInput(2));
  ASSERT_TRUE(h.Tap("ItemMoney"));
  EXPECT_EQ(Bar().selectedItemName, ItemName::Money);
  EXPECT_FALSE(FrameShown("ItemDriver"));
  EXPECT_TRUE(FrameShown("ItemMoney"));
  EXPECT_EQ(DetailPicture(), "sprites/items/Driver_large.svg");

  // A second double tap only changes the picture of the open view.
  ASSERT_TRUE(h.Tap("ItemMoney"));
  // The open view is used again; a second one would leave two tagged images in the world.
  EXPECT_EQ(h.world().FindGameObjectsWithTag("ItemDetailImage").size(), 1u);
  EXPECT_EQ(DetailPicture(), "sprites/items/Money_large.svg");
  EXPECT_EQ(Bar().detailItemName, ItemName::Money);
}

TEST_F(ItemPanelTest, RemovingAnotherItemClearsTheSelectionAndItsFrame) {
  States()[StateName::doGetDriver] = 1;
  States()[StateName::doGetMoney] = 1;
  h.Step(1);
  ASSERT_TRUE(h.Tap("ItemDriver"));

  Bar().RemoveItem(ItemName::Milk);  // has no button: nothing changes
  EXPECT_EQ(Bar().selectedItemName, ItemName::Driver);

  // Money goes away, yet it is the Driver that loses its selection: a removal clears whatever is
  // selected, even when that item stays in the bar.
  States()[StateName::doUseMoney] = 1;
  EXPECT_FALSE(Bar().selectedItemName.has_value());
  EXPECT_FALSE(FrameShown("ItemDriver"));
  EXPECT_TRUE(h.log().Contains("UnSelectItem: ItemDriver"));
}

TEST_F(ItemPanelTest, AddingAnItemWithoutDefinitionDoesNothing) {
  // The line count shows that the call logs nothing at all, which a search for one message could
  // not.
  const auto before = h.log().lines().size();
  Bar().AddItem(ItemName::Binoculars);
  h.Step(1);
  EXPECT_TRUE(BarButtons().empty());
  EXPECT_EQ(h.log().lines().size(), before);
  EXPECT_EQ(Saved(h.store(), "ItemFirstGetStates")["Binoculars"], false);
}

// Items in hand when the scene starts: buttons in list order, marked as obtained, no view.
TEST(ItemPanelStartTest, ItemsInHandAtStartOpenNoViewButAreMarked) {
  Harness h{RoomsFixtureOptions()};
  h.LoadScene("Services");
  h.Step(1);
  States()[StateName::doGetMoney] = 1;
  States()[StateName::doGetBottle] = 1;
  // The states are written and saved before the Items scene loads, so the bar meets them at its
  // start and not as changes during play.
  State::StateManager::Instance()->SaveStates();

  h.LoadScene("Items");
  // Before its first frame: an item with no conditions is always in the bar.
  auto& bar = Bar();
  // Put at the end of the list, so its button must come last. Its empty condition list lets it
  // appear without a state being written.
  bar.itemList.push_back({ItemName::Binoculars,
                          h.world().Service<Platform::Assets>().LoadTemplate("templates/items/ItemBinoculars.json"),
                          true,
                          {}});
  h.Step(1);
  std::vector<std::string> names;
  // Pending buttons are not filtered here, because nothing has been removed since the scene
  // started.
  for (const auto& child : h.Find("ItemPanel")->children()) names.push_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{"ItemMoney", "ItemBottle", "ItemBinoculars"}));
  EXPECT_EQ(h.world().FindWithTag("ItemDetailImage"), nullptr);
  EXPECT_FALSE(bar.isInitializing);
  // Being const, this object cannot add a missing key on lookup, so each name read below must
  // already be in the saved record, the Driver included.
  const auto saved = Saved(h.store(), "ItemFirstGetStates");
  EXPECT_EQ(saved["Bottle"], true);
  EXPECT_EQ(saved["Binoculars"], true);
  EXPECT_EQ(saved["Driver"], false);
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
