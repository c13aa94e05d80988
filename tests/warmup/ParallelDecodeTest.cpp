#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PictureCache.h"
#include "warmup/SmallFrames.h"

// A headless frame decodes the pictures it needs new on several threads: the frames it draws and
// the rasters it keeps must be the ones decoding them one by one gives.
namespace {
using namespace Brennik::Platform;
using Brennik::Testing::Frame;
using Brennik::Testing::Pixels;
using Brennik::Testing::Sprite;

TEST(ParallelDecode, FramesAndKeptRastersAreTheSameAsDecodingOneByOne) {
  // Each frame, in turn: new pictures; one picture twice at two sizes (only its first draw is
  // foreseeable); a picture grown past its raster; a missing file among good ones; a lone new one.
  const std::vector<DrawList> frames{
      Frame({Sprite("sprites/rooms/Counter/bg.svg", {0, 0, 270, 330}),
             Sprite("sprites/rooms/Counter/cup_0_right.svg", {40, 200, 25, 22}),
             Sprite("sprites/rooms/Counter/cup_0_right.svg", {90, 200, 50, 44}),
             Sprite("sprites/ui/move_left.svg", {5, 400, 40, 40}, 15)}),
      Frame({Sprite("sprites/rooms/Counter/bg.svg", {0, 0, 270, 330}),
             Sprite("sprites/rooms/Counter/cup_0_right.svg", {40, 200, 80, 70}),
             Sprite("sprites/rooms/Showcase/bg.svg", {0, 100, 270, 330}),
             Sprite("sprites/missing/nothing.svg", {0, 0, 50, 50}),
             Sprite("sprites/ui/move_right.svg", {225, 400, 40, 40})}),
      Frame({Sprite("sprites/ui/move_back.svg", {115, 420, 40, 40})}),
  };
  HeadlessBackend parallel{{270, 480}, "", MOOCAFE_ASSETS_DIR};
  HeadlessBackend oneByOne{{270, 480}, "", MOOCAFE_ASSETS_DIR};
  oneByOne.SetDecodeInParallel(false);
  ASSERT_TRUE(parallel.drawer().pictures().decodesInParallel());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    parallel.Present(frames[i]);
    oneByOne.Present(frames[i]);
    EXPECT_EQ(Pixels(parallel), Pixels(oneByOne)) << "frame " << i;
    const PictureCache& a = parallel.drawer().pictures();
    const PictureCache& b = oneByOne.drawer().pictures();
    EXPECT_EQ(a.rasterisedWhileDrawing(), b.rasterisedWhileDrawing()) << "frame " << i;
    EXPECT_EQ(a.size(), b.size()) << "frame " << i;
    EXPECT_EQ(a.bytes(), b.bytes()) << "frame " << i;
  }
  // The grown cup has its own larger raster beside the two of the first frame.
  EXPECT_TRUE(parallel.drawer().pictures().Contains(
      std::filesystem::path(MOOCAFE_ASSETS_DIR) / "sprites/rooms/Counter/cup_0_right.svg", {80, 70}));
}

}  // namespace
