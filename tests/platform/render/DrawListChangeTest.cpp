/*
 * Compares a fixed three-item draw list with a changed copy and checks how the difference is
 * measured: the length of the unchanged start, the number of pixels touched and the area that
 * covers them. Both lists come from Three, so each case is described by its one change alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/DrawListChange.h"

using namespace Brennik::Platform;

namespace {

// Three 10 x 10 squares in a row at y 10, with 20 empty pixels between neighbours on a 100 x 50
// screen, so a small move of one does not reach the next.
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
    // Old and new places are added up even where they overlap: a move by 5 gives 100 + 100, not
    // 150. Parts off the screen do not count, so x 95 gives 100 + 50. It is -1 where the item
    // count, background or screen size differs.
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

TEST(DrawListChange, ChangedAreaCoversWhereChangedItemsWereAndAreInWholePixels) {
  struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
    // An empty Rect means that nothing changed; no value means that no area can be given, as with
    // another background.
    std::optional<Rect> area;
  };
  const std::vector<Case> cases = {
      {"nothing", [](DrawList&) {}, Rect{}},
      // 60..70 and 65..75, a pixel more on each side for filtering.
      {"the top item moves", [](DrawList& l) { l.items[2].dst.x += 5; }, Rect{59, 9, 17, 12}},
      {"a move to a fraction of a pixel", [](DrawList& l) { l.items[2].dst.x += 0.5f; }, Rect{59, 9, 13, 12}},
      {"two items change", [](DrawList& l) { l.items[0].color.a = l.items[2].color.a = 0.5f; }, Rect{0, 9, 71, 12}},
      {"one moves off the screen's edge", [](DrawList& l) { l.items[2].dst.x = 95; }, Rect{59, 9, 41, 12}},
      // Turned a quarter clockwise about its top left corner (60, 10): it then lies at 50..60 x 10..20.
      {"turned about a corner",
       [](DrawList& l) {
         // Together with the old place at 60..70 this covers 50..70, widened by a pixel on each
         // side to 49..71.
         l.items[2].rotation = 90;
         l.items[2].pivot = {0, 0};
       },
       Rect{49, 9, 22, 12}},
      {"an item comes on top", [](DrawList& l) { l.items.push_back(l.items[0]); }, Rect{0, 9, 11, 12}},
      {"the top item goes", [](DrawList& l) { l.items.pop_back(); }, Rect{59, 9, 12, 12}},
      {"an item comes between two that stay",
       [](DrawList& l) {
         DrawItem more = l.items[0];
         more.dst.x = 80;
         // The items after the new one are the same as before, so they are matched from the top
         // and stay out of the area: only 80..90 counts, widened to 79..91.
         l.items.insert(l.items.begin() + 1, more);
       },
       Rect{79, 9, 12, 12}},
      // The middle one goes and the top one moves: both count, and so would any between them.
      {"one goes and one moves",
       [](DrawList& l) {
         l.items.erase(l.items.begin() + 1);
         // Now only the first item matches. The area runs from the lost one at 30 to the moved
         // one's end at 100, widened to 29 on the left and cut at the screen's edge: 71 wide.
         l.items.back().dst.x = 90;
       },
       Rect{29, 9, 71, 12}},
      {"another background",
       [](DrawList& l) {
         l.background = {1, 0, 0, 1};
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList after = Three();
    c.change(after);
    const auto area = ChangedArea(Three(), after);
    // Must be fatal: the comparison below reads the expected area whenever there is an actual one.
    ASSERT_EQ(area.has_value(), c.area.has_value());
    if (area) {
      EXPECT_EQ(*area, *c.area);
    }
  }
}
