#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PictureCache.h"

// Pictures made ready ahead: decoded on the worker, turned into textures between frames on the
// thread that draws, and let go once no list wants them and no frame draws them.
namespace {
using namespace Brennik::Platform;
namespace fs = std::filesystem;

const fs::path kSprites = fs::path(MOOCAFE_ASSETS_DIR) / "sprites";

PictureRequest Picture(const std::string& sprite, Vector2 drawn) { return {kSprites / sprite, sprite, drawn}; }

class PictureCacheWarm : public ::testing::Test {
 protected:
  void SetUp() override {
    cache().SetWarmDelay(0);  // no move to wait for
    cache().SetUploadObserver([this](const std::string& file, bool ahead) {
      uploads.push_back({file, ahead, std::this_thread::get_id()});
    });
  }
  PictureCache& cache() { return backend.drawer().pictures(); }
  // Frames between which the worker gets time, until nothing is left to make.
  void Settle() {
    for (int i = 0; i < 500 && cache().pending() > 0; ++i) {
      cache().Prepare();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(cache().pending(), 0u) << "the warm-up did not finish";
  }
  SDL_Texture* Draw(const PictureRequest& p) { return cache().Get(p.file, p.sprite, p.drawn); }

  struct Upload {
    std::string file;
    bool ahead;
    std::thread::id thread;
  };
  HeadlessBackend backend{{540, 960}, "", MOOCAFE_ASSETS_DIR};
  std::vector<Upload> uploads;
};

TEST_F(PictureCacheWarm, AWarmedPictureIsDrawnWithoutBeingRasterisedAgainAndTexturesAreMadeOnTheDrawingThread) {
  const auto bg = Picture("rooms/Showcase/bg.svg", {540, 650});
  const auto small = Picture("rooms/Counter/cup_0_right.svg", {50, 45});
  // A PNG too (the game has none; the cache takes both).
  const fs::path pngFile = fs::temp_directory_path() / "moocafe-warm-test.png";
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(pixels && IMG_SavePNG(pixels.get(), pngFile.string().c_str()) == 0);
  const PictureRequest png{pngFile, "test.png", {20, 10}};
  std::vector<PictureRequest> wanted{bg, small, png};
  cache().Want(wanted);
  Settle();
  EXPECT_EQ(cache().rasterisedAhead(), wanted.size());
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 0u);
  ASSERT_EQ(uploads.size(), wanted.size());
  for (const auto& u : uploads) {
    EXPECT_TRUE(u.ahead) << u.file;
    EXPECT_EQ(u.thread, std::this_thread::get_id()) << u.file << " was made into a texture off the drawing thread";
  }

  cache().BeginFrame();
  for (const auto& p : wanted) EXPECT_NE(Draw(p), nullptr) << p.sprite;
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 0u);
  // The same picture much larger is a raster of its own, made by the frame.
  EXPECT_NE(Draw(Picture("rooms/Counter/cup_0_right.svg", {100, 90})), nullptr);
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 1u);
  fs::remove(pngFile);
}

TEST_F(PictureCacheWarm, ALaterListThatLeavesPicturesOutCancelsWhatIsStillToBeMade) {
  std::vector<PictureRequest> room;
  for (int w = 100; w < 540; w += 40) room.push_back(Picture("rooms/Showcase/bg.svg", {float(w), float(w)}));
  cache().Want(room);
  cache().Prepare();  // the first ones are on the worker now
  EXPECT_GT(cache().pending(), 0u);
  cache().Want({});
  Settle();
  EXPECT_EQ(cache().rasterisedAhead(), 0u);
  EXPECT_TRUE(uploads.empty());
  for (const auto& p : room) EXPECT_FALSE(cache().Contains(p.file, p.drawn)) << p.drawn.x;
}

TEST_F(PictureCacheWarm, PicturesNoLongerWantedGoOnceNoFrameDrawsThemWhileOthersStay) {
  const auto a = Picture("rooms/Counter/bg.svg", {540, 650});
  const auto b = Picture("rooms/Showcase/bg.svg", {540, 650});
  const auto panel = Picture("ui/item_bar_bg.svg", {540, 100});
  cache().Want({a, b});
  Settle();
  // A frame draws the room `a` and a panel nobody asked for.
  cache().BeginFrame();
  Draw(a);
  Draw(panel);
  cache().Want({b});
  cache().Prepare();
  EXPECT_TRUE(cache().Contains(a.file, a.drawn)) << "what the frame draws is kept";
  EXPECT_TRUE(cache().Contains(b.file, b.drawn));
  // The next frame shows another room: `a` is neither wanted nor drawn any more.
  cache().BeginFrame();
  Draw(b);
  Draw(panel);
  cache().Want({});
  cache().Prepare();
  EXPECT_FALSE(cache().Contains(a.file, a.drawn));
  EXPECT_TRUE(cache().Contains(b.file, b.drawn)) << "drawn now";
  EXPECT_TRUE(cache().Contains(panel.file, panel.drawn)) << "never wanted: left to the budget";
}

TEST_F(PictureCacheWarm, WarmingNeverPushesOutWhatTheFrameDrawsToMakeRoom) {
  const auto drawn = Picture("rooms/Counter/bg.svg", {540, 650});
  const auto next = Picture("rooms/Showcase/bg.svg", {540, 650});
  cache().FitToScreen({540, 960});
  cache().BeginFrame();
  Draw(drawn);
  // A budget that holds the one on screen and not a second screen-sized picture.
  cache().FitToScreen({100, 100});
  cache().Want({next});
  Settle();
  EXPECT_TRUE(cache().Contains(drawn.file, drawn.drawn));
  EXPECT_FALSE(cache().Contains(next.file, next.drawn));
  EXPECT_EQ(cache().rasterisedAhead(), 0u);
}

}  // namespace
