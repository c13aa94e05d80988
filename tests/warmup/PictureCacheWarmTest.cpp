#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PictureCache.h"
#include "warmup/SettleWarmup.h"
#include "warmup/SmallFrames.h"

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
    cache().SetBudgetScreens(PictureCache::kBudgetScreens);  // a window's, not the headless run's
    cache().SetUploadObserver([this](const std::string& file, bool ahead) {
      uploads.push_back({file, ahead, std::this_thread::get_id()});
    });
  }
  PictureCache& cache() { return backend.drawer().pictures(); }
  // Frames between which the worker gets time, until nothing is left to make.
  void Settle() {
    Brennik::Testing::SettleWarmup(cache(), [this] { cache().Prepare(); });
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
  EXPECT_TRUE(uploads.empty()) << "kept packed until drawn";
  EXPECT_EQ(cache().textureBytes(), 0u);

  cache().BeginFrame();
  for (const auto& p : wanted) EXPECT_NE(Draw(p), nullptr) << p.sprite;
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 0u);
  ASSERT_EQ(uploads.size(), wanted.size());
  for (const auto& u : uploads) {
    EXPECT_TRUE(u.ahead) << u.file;
    EXPECT_EQ(u.thread, std::this_thread::get_id()) << u.file << " was made into a texture off the drawing thread";
  }
  // The same picture much larger is a raster of its own, made by the frame.
  EXPECT_NE(Draw(Picture("rooms/Counter/cup_0_right.svg", {100, 90})), nullptr);
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 1u);
  fs::remove(pngFile);
}

// A frame that needs a picture the worker is making takes the worker's raster (waiting for it, or
// taking the job back if it had not started) instead of decoding a second one beside it.
TEST_F(PictureCacheWarm, APictureDrawnWhileTheWorkerMakesItIsDecodedOnce) {
  const struct {
    const char* name;
    Vector2 drawn;
  } cases[] = {
      {"at the size asked ahead", {540, 650}},
      {"a little smaller, which that raster serves", {530, 640}},
  };
  for (const auto& c : cases) {
    HeadlessBackend fresh{{540, 960}, "", MOOCAFE_ASSETS_DIR};
    PictureCache& pictures = fresh.drawer().pictures();
    pictures.SetWarmDelay(0);
    const std::size_t before = RasterWorker::decodes();
    pictures.Want({Picture("rooms/Showcase/bg.svg", {540, 650})});
    pictures.Prepare();
    ASSERT_EQ(pictures.pending(), 1u) << c.name;
    pictures.BeginFrame();
    const auto drawn = Picture("rooms/Showcase/bg.svg", c.drawn);
    EXPECT_NE(pictures.Get(drawn.file, drawn.sprite, drawn.drawn), nullptr) << c.name;
    Brennik::Testing::SettleWarmup(pictures, [&] { pictures.Prepare(); });
    EXPECT_EQ(pictures.pending(), 0u) << c.name;
    EXPECT_EQ(RasterWorker::decodes() - before, 1u) << c.name;
    EXPECT_EQ(pictures.size(), 1u) << c.name;
  }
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

// A view replaced by another leaves no list for a few frames; what the next list asks for again is
// still there, and only what a list leaves out for longer goes.
TEST_F(PictureCacheWarm, PicturesLeftOutOnlyForAMomentAreKeptAndNotMadeAgain) {
  const auto a = Picture("rooms/Counter/bg.svg", {540, 650});
  const auto b = Picture("rooms/Showcase/bg.svg", {540, 650});
  constexpr int kDelay = 5;
  cache().SetWarmDelay(kDelay);
  cache().Want({a, b});
  Settle();
  ASSERT_EQ(cache().rasterisedAhead(), 2u);
  cache().Want({});
  for (int i = 0; i < kDelay - 1; ++i) cache().Prepare();
  EXPECT_TRUE(cache().Contains(a.file, a.drawn)) << "gone before the list stood";
  cache().Want({a, b});
  Settle();
  EXPECT_EQ(cache().rasterisedAhead(), 2u) << "made again";
  EXPECT_TRUE(cache().Contains(b.file, b.drawn));

  cache().Want({b});
  for (int i = 0; i <= kDelay; ++i) cache().Prepare();
  EXPECT_FALSE(cache().Contains(a.file, a.drawn)) << "left out by a list that stood";
  EXPECT_TRUE(cache().Contains(b.file, b.drawn));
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

TEST_F(PictureCacheWarm, UnderPressureTheWantedPicturesStayAndOtherPicturesGoOldestFirst) {
  const auto room = Picture("rooms/Counter/bg.svg", {200, 240});
  const auto next = Picture("rooms/Showcase/bg.svg", {200, 240});
  const std::array<PictureRequest, 3> panels{Picture("ui/button_blue.svg", {100, 40}),
                                             Picture("ui/button_green.svg", {100, 40}),
                                             Picture("ui/button_pink.svg", {100, 40})};
  // What each panel costs, drawn by a cache of its own.
  std::array<std::size_t, 3> cost{};
  {
    HeadlessBackend other{{540, 960}, "", MOOCAFE_ASSETS_DIR};
    auto& c = other.drawer().pictures();
    for (std::size_t i = 0; i < panels.size(); ++i) {
      const std::size_t before = c.bytes();
      c.Get(panels[i].file, panels[i].sprite, panels[i].drawn);
      cost[i] = c.bytes() - before;
      ASSERT_GT(cost[i], 0u) << panels[i].sprite;
    }
  }
  cache().Want({room, next});
  Settle();
  const std::size_t wanted = cache().bytes();
  // A budget (twelve screens of one pixel's width) that holds the wanted pair and the last two panels.
  const std::size_t budget = wanted + cost[1] + cost[2];
  cache().FitToScreen({1, static_cast<int>(budget / 48)});
  ASSERT_LE(cache().bytes(), PictureCache::BudgetFor({1, static_cast<int>(budget / 48)}));
  for (const auto& p : panels) {
    cache().BeginFrame();
    ASSERT_NE(Draw(p), nullptr) << p.sprite;
  }
  EXPECT_TRUE(cache().Contains(room.file, room.drawn)) << "the room wanted, older than every panel";
  EXPECT_TRUE(cache().Contains(next.file, next.drawn));
  EXPECT_FALSE(cache().Contains(panels[0].file, panels[0].drawn)) << "the oldest picture nobody wants goes first";
  EXPECT_TRUE(cache().Contains(panels[2].file, panels[2].drawn)) << "drawn now";
  EXPECT_EQ(cache().rasterisedWhileDrawing(), panels.size());
}

// Pictures made ahead are kept packed and become textures when drawn; textures of pictures a
// frame does not show go beyond the texture budget and come back from the packed pixels.
TEST(PackedPictures, TexturesComeAndGoWithTheFramesAndDrawTheSamePixelsAsDecodingForTheFrame) {
  using Brennik::Testing::Frame;
  using Brennik::Testing::Pixels;
  using Brennik::Testing::Sprite;
  const DrawList room = Frame({Sprite("sprites/rooms/Counter/bg.svg", {0, 0, 270, 330}),
                               Sprite("sprites/rooms/Counter/cup_0_right.svg", {40, 200, 50, 44})});
  const DrawList elsewhere = Frame({Sprite("sprites/ui/move_back.svg", {115, 420, 40, 40})});
  HeadlessBackend decoded{{270, 480}, "", MOOCAFE_ASSETS_DIR};
  decoded.Present(room);
  const auto expected = Pixels(decoded);

  HeadlessBackend warmed{{270, 480}, "", MOOCAFE_ASSETS_DIR};
  PictureCache& cache = warmed.drawer().pictures();
  cache.SetWarmDelay(0);
  const fs::path root(MOOCAFE_ASSETS_DIR);
  std::vector<PictureRequest> wanted;
  for (const auto& item : room.items)
    wanted.push_back({root / item.sprite, item.sprite, {item.dst.width, item.dst.height}});
  cache.Want(wanted);
  Brennik::Testing::SettleWarmup(cache, [&] { cache.Prepare(); });
  ASSERT_EQ(cache.pending(), 0u);
  ASSERT_EQ(cache.textureBytes(), 0u);
  EXPECT_GT(cache.packedBytes(), 0u);
  EXPECT_LT(cache.packedBytes(), cache.bytes() / 2) << "packed is the compact form";

  warmed.Present(room);
  EXPECT_EQ(Pixels(warmed), expected) << "from packed pixels";
  EXPECT_EQ(cache.rasterisedWhileDrawing(), 0u);
  EXPECT_EQ(cache.textureBytes(), cache.bytes());

  // Another view, with no room for textures besides its own: the room's textures go, its rasters stay.
  cache.SetTextureBudget(0);
  warmed.Present(elsewhere);
  warmed.PixelAt(0, 0);  // a headless frame is drawn when looked at
  for (const auto& r : wanted) {
    EXPECT_TRUE(cache.Contains(r.file, r.drawn)) << r.sprite;
    EXPECT_FALSE(cache.HasTexture(r.file, r.drawn)) << r.sprite;
  }
  EXPECT_TRUE(cache.HasTexture(root / "sprites/ui/move_back.svg", {40, 40}));

  // Back: drawn again from the packed pixels, nothing decoded, the same picture.
  warmed.Present(room);
  EXPECT_EQ(Pixels(warmed), expected);
  EXPECT_EQ(cache.rasterisedWhileDrawing(), 1u) << "the back button only";
  for (const auto& r : wanted) EXPECT_TRUE(cache.HasTexture(r.file, r.drawn)) << r.sprite;
  EXPECT_FALSE(cache.HasTexture(root / "sprites/ui/move_back.svg", {40, 40}));

  // A raster decoded by a frame is kept packed too once its texture goes.
  HeadlessBackend& once = decoded;
  once.drawer().pictures().SetTextureBudget(0);
  once.Present(elsewhere);
  once.PixelAt(0, 0);
  once.Present(room);
  EXPECT_EQ(Pixels(once), expected);
  EXPECT_EQ(once.drawer().pictures().rasterisedWhileDrawing(), 3u) << "the room's two and the button, once each";
}

// The texture a frame lets go of is filled again for a picture of the same size that the frame
// draws next (one room's backdrop for the next room's): each picture still shows its own pixels.
TEST(PackedPictures, ATextureLetGoOfServesTheNextPictureOfItsSizeWithThatPicturesPixels) {
  using Brennik::Testing::Frame;
  using Brennik::Testing::Pixels;
  using Brennik::Testing::Sprite;
  const DrawList counter = Frame({Sprite("sprites/rooms/Counter/bg.svg", {0, 0, 270, 330})});
  const DrawList showcase = Frame({Sprite("sprites/rooms/Showcase/bg.svg", {0, 0, 270, 330})});
  std::vector<std::vector<std::array<std::uint8_t, 4>>> expected;
  for (const DrawList* room : {&counter, &showcase}) {
    HeadlessBackend decoded{{270, 480}, "", MOOCAFE_ASSETS_DIR};
    decoded.Present(*room);
    expected.push_back(Pixels(decoded));
  }
  ASSERT_NE(expected[0], expected[1]);

  HeadlessBackend warmed{{270, 480}, "", MOOCAFE_ASSETS_DIR};
  PictureCache& cache = warmed.drawer().pictures();
  cache.SetWarmDelay(0);
  const fs::path root(MOOCAFE_ASSETS_DIR);
  std::vector<PictureRequest> wanted;
  for (const DrawList* room : {&counter, &showcase})
    wanted.push_back({root / room->items[0].sprite, room->items[0].sprite, {270, 330}});
  cache.Want(wanted);
  Brennik::Testing::SettleWarmup(cache, [&] { cache.Prepare(); });
  ASSERT_EQ(cache.pending(), 0u);
  // Room for no texture but the frame's own: each frame lets the other room's go.
  cache.SetTextureBudget(0);
  for (int round = 0; round < 2; ++round) {
    warmed.Present(counter);
    EXPECT_EQ(Pixels(warmed), expected[0]) << "round " << round;
    warmed.Present(showcase);
    EXPECT_EQ(Pixels(warmed), expected[1]) << "round " << round;
  }
  EXPECT_EQ(cache.rasterisedWhileDrawing(), 0u);
}

}  // namespace
