#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/LruCache.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SvgSizes.h"

using namespace Brennik::Platform;

TEST(SvgSizes, ExactSizeIsWholePixelsRoundedUpWithinLimits) {
  struct Case {
    Vector2 drawn;
    Vector2Int raster;
  };
  const Case cases[] = {
      {{200, 100}, {200, 100}},
      {{200.0004f, 99.9996f}, {200, 100}},  // float noise of a scaled size
      {{200.4f, 100.6f}, {201, 101}},       // never smaller than drawn
      {{0.2f, 0}, {1, 1}},
      {{90000, 50}, {SvgSizes::kMaxSide, 50}},
  };
  for (const Case& c : cases) EXPECT_EQ(SvgSizes::Exact(c.drawn), c.raster) << c.drawn.x << "x" << c.drawn.y;
}

TEST(SvgSizes, ReusesOnlyARasterLargeEnoughAndNotMuchLarger) {
  const std::vector<Vector2Int> cached{{200, 100}, {230, 115}, {400, 200}};
  struct Case {
    Vector2 drawn;
    std::optional<Vector2Int> reuse;
  };
  const Case cases[] = {
      {{200, 100}, Vector2Int{200, 100}},  // the exact one
      {{210, 105}, Vector2Int{230, 115}},  // growing a little: the next larger one
      {{190, 95}, Vector2Int{200, 100}},   // shrinking a little: the smallest that covers it
      {{240, 120}, std::nullopt},          // larger than any cached but 400, which is too large
      {{100, 50}, std::nullopt},           // much smaller: shrinking 200 would blur it
      {{200, 150}, std::nullopt},          // stretched taller than any
  };
  for (const Case& c : cases) EXPECT_EQ(SvgSizes::Reuse(cached, c.drawn), c.reuse) << c.drawn.x << "x" << c.drawn.y;
}

TEST(SvgSizes, AGrowingPictureIsRasterisedAFewTimesNotEveryFrame) {
  std::vector<Vector2Int> cached;
  int rasters = 0;
  // A punch from 1 to 1.3 and back over 40 frames, then resting at its size.
  for (int frame = 0; frame <= 60; ++frame) {
    const float t = frame < 40 ? static_cast<float>(frame) / 40 : 1;
    const float scale = 1 + 0.3f * (t < 0.5f ? t * 2 : (1 - t) * 2);
    const Vector2 drawn{200 * scale, 100 * scale};
    if (!SvgSizes::Reuse(cached, drawn)) {
      cached.push_back(SvgSizes::Next(cached.empty(), drawn));
      ++rasters;
    }
  }
  EXPECT_EQ(cached.front(), (Vector2Int{200, 100}));  // the first one at the size it is drawn
  EXPECT_LE(rasters, 5);
  EXPECT_EQ(SvgSizes::Reuse(cached, {200, 100}), (Vector2Int{200, 100}));  // at rest, sharp again
}

TEST(SvgSizes, WindowResizeMakesANewRasterAtTheNewSize) {
  std::vector<Vector2Int> cached{SvgSizes::Next(true, {200, 100})};
  const Vector2 larger{300, 150};  // the window grew by half
  ASSERT_FALSE(SvgSizes::Reuse(cached, larger));
  cached.push_back(SvgSizes::Next(false, larger));
  EXPECT_TRUE(SvgSizes::Reuse(cached, larger));
  EXPECT_GE(cached.back().x, 300);
}

TEST(LruCache, KeepsTheMostRecentlyUsedWithinTheBudget) {
  LruCache<std::string, int> cache(100);
  cache.Insert("a", 1, 40);
  cache.Insert("b", 2, 40);
  ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recent
  cache.Insert("c", 3, 40);             // over budget: b goes
  EXPECT_TRUE(cache.Contains("a"));
  EXPECT_FALSE(cache.Contains("b"));
  EXPECT_TRUE(cache.Contains("c"));
  EXPECT_EQ(cache.cost(), 80u);

  cache.Insert("huge", 4, 500);  // alone over the budget: kept, everything else goes
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(*cache.Find("huge"), 4);

  cache.Insert("huge", 5, 10);  // replacing an entry replaces its cost
  EXPECT_EQ(cache.cost(), 10u);
}

TEST(LruCache, KeysOfOnePictureAreFoundByRange) {
  using Key = std::tuple<std::string, int, int>;
  LruCache<Key, int> cache(1000);
  cache.Insert({"a.svg", 10, 10}, 1, 1);
  cache.Insert({"b.svg", 20, 20}, 2, 1);
  cache.Insert({"b.svg", 30, 30}, 3, 1);
  cache.Insert({"c.svg", 5, 5}, 4, 1);
  std::vector<int> sides;
  cache.ForEachKeyIn(Key{"b.svg", INT_MIN, INT_MIN}, Key{"b.svg", INT_MAX, INT_MAX},
                     [&](const Key& k) { sides.push_back(std::get<1>(k)); });
  EXPECT_EQ(sides, (std::vector<int>{20, 30}));
}

TEST(LruCache, AnInsertSparesWhatTheFrameUsesAndABudgetCutTrimsAtOnce) {
  LruCache<std::string, int> cache(100);
  cache.Insert("a", 1, 40);
  cache.Insert("b", 2, 40);
  // Both are drawn in this frame with the new one: over budget, yet none of the three goes.
  cache.Insert("c", 3, 40, 3);
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.cost(), 120u);
  cache.Insert("d", 4, 40, 2);  // a later frame uses c and d only: a and b make way
  EXPECT_FALSE(cache.Contains("a"));
  EXPECT_FALSE(cache.Contains("b"));
  EXPECT_EQ(cache.cost(), 80u);

  cache.SetBudget(50);  // a smaller screen
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_TRUE(cache.Contains("d"));
  EXPECT_EQ(cache.budget(), 50u);
}

TEST(PictureCache, TheBudgetFollowsTheScreen) {
  EXPECT_EQ(PictureCache::BudgetFor({1080, 1920}), 4 * PictureCache::BudgetFor({540, 960}));
  EXPECT_GT(PictureCache::BudgetFor({540, 960}), std::size_t{540 * 960 * 4 * 4});  // a room and its panels fit
}

TEST(LruCache, EntriesASpareRuleNamesGoOnlyWhenNothingElseMakesRoom) {
  // Wanted pictures (a room and the rooms beside it) are spared; the rest goes first, oldest first.
  const auto wanted = [](const std::string& k, const int&) { return k[0] == 'w'; };
  LruCache<std::string, int> cache(100);
  cache.Insert("w1", 1, 30);
  cache.Insert("old", 2, 30);
  cache.Insert("w2", 3, 30);
  cache.Insert("new", 4, 30, 1, wanted);
  EXPECT_FALSE(cache.Contains("old"));
  for (const char* k : {"w1", "w2", "new"}) EXPECT_TRUE(cache.Contains(k)) << k;

  // Still over with only spared ones older than the newest: the oldest of them goes then.
  cache.Insert("w3", 5, 30, 1, wanted);
  EXPECT_FALSE(cache.Contains("new"));
  EXPECT_EQ(cache.cost(), 90u);
  cache.Insert("big", 6, 60, 1, wanted);
  EXPECT_FALSE(cache.Contains("w1"));
  EXPECT_FALSE(cache.Contains("w2"));
  EXPECT_TRUE(cache.Contains("w3"));
  EXPECT_TRUE(cache.Contains("big"));

  // A smaller budget follows the same rule.
  cache.Insert("x", 7, 10, 3, wanted);
  cache.SetBudget(40, wanted);
  EXPECT_TRUE(cache.Contains("w3"));
  EXPECT_TRUE(cache.Contains("x"));
  EXPECT_FALSE(cache.Contains("big"));
}
