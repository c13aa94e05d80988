#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PictureCache.h"
#include "warmup/SmallFrames.h"

// A scripted headless run comes back to rooms it showed long before (a wall before and after its
// puzzles): their rasters must still be there, not made again, after a whole round of other rooms.
namespace {
using namespace Brennik::Platform;
using Brennik::Testing::Frame;
using Brennik::Testing::Sprite;

TEST(HeadlessRasters, ARoomShownBeforeEveryOtherRoomIsNotRasterisedAgain) {
  std::vector<std::string> rooms;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MOOCAFE_ASSETS_DIR) / "sprites/rooms"))
    if (std::filesystem::exists(entry.path() / "bg.svg"))
      rooms.push_back("sprites/rooms/" + entry.path().filename().string() + "/bg.svg");
  const Rect backdrop{0, 75, 270, 330};
  // More pixels than a window keeps for a screen of this size, fewer than a play-through makes.
  ASSERT_GT(rooms.size() * 270 * 330 * 4, PictureCache::BudgetFor({270, 480}));
  HeadlessBackend headless{{270, 480}, "", MOOCAFE_ASSETS_DIR};
  for (const auto& room : rooms) {
    headless.Present(Frame({Sprite(room, backdrop)}));
    headless.PixelAt(0, 0);
  }
  const PictureCache& cache = headless.drawer().pictures();
  const std::size_t made = cache.rasterisedWhileDrawing();
  ASSERT_EQ(made, rooms.size());
  headless.Present(Frame({Sprite(rooms.front(), backdrop)}));
  headless.PixelAt(0, 0);
  EXPECT_EQ(cache.rasterisedWhileDrawing(), made) << rooms.front() << " was made again";
}

}  // namespace
