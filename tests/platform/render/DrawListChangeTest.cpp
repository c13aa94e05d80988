#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/DrawListChange.h"

using namespace Brennik::Platform;

namespace {

DrawList Three() {
  DrawList list;
  list.screenWidth = 100;
  list.screenHeight = 50;
  for (float x : {0.0f, 30.0f, 60.0f}) {
    DrawItem item;
    item.dst = {x, 10, 10, 10};
    list.items.push_back(item);
  }
  return list;
}

TEST(DrawListChange, PrefixAndChangedPixels) {
  struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
    std::size_t prefix;
    double pixels;
  };
  const std::vector<Case> cases = {
      {"nothing", [](DrawList&) {}, 3, 0},
      {"the top item moves", [](DrawList& l) { l.items[2].dst.x += 5; }, 2, 200},
      {"the middle one fades", [](DrawList& l) { l.items[1].color.a = 0.5f; }, 1, 200},
      {"one moves half off the screen", [](DrawList& l) { l.items[2].dst.x = 95; }, 2, 150},
      {"an item comes", [](DrawList& l) { l.items.push_back(l.items[0]); }, 3, -1},
      {"an item goes", [](DrawList& l) { l.items.pop_back(); }, 2, -1},
      {"another background",
       [](DrawList& l) {
         l.background = {1, 0, 0, 1};
       },
       0, -1},
      {"another screen size", [](DrawList& l) { l.screenWidth = 120; }, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList after = Three();
    c.change(after);
    EXPECT_EQ(CommonPrefix(Three(), after), c.prefix);
    EXPECT_DOUBLE_EQ(ChangedPixels(Three(), after), c.pixels);
  }
}

TEST(DrawListChange, ATurnedItemCountsWhereItsCornersReach) {
  DrawList after = Three();
  after.items[2].rotation = 45;
  // Unturned 10 x 10 before; turned, a square of 25 around it.
  EXPECT_DOUBLE_EQ(ChangedPixels(Three(), after), 100 + 625);
}

}  // namespace
