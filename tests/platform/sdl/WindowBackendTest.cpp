#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/WindowBackend.h"

extern char** environ;

using namespace Brennik::Platform;

namespace {

// A virtual display of its own for each test (each test runs in its own process), or none when
// Xvfb is not installed.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int n = 140 + static_cast<int>(getpid() % 400); n < 1000 && pid_ == 0; n += 7) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      const std::string display = ":" + std::to_string(n);
      const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "640x1000x24", "-nolisten", "tcp", nullptr};
      posix_spawn_file_actions_t quiet;
      posix_spawn_file_actions_init(&quiet);
      posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
      pid_t pid = 0;
      const int rc = posix_spawnp(&pid, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ);
      posix_spawn_file_actions_destroy(&quiet);
      if (rc != 0) return;  // no Xvfb here
      for (int i = 0; i < 250 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // Another test may have taken the number a moment before: then this server has quit.
      if (!std::filesystem::exists(socket) || waitpid(pid, nullptr, WNOHANG) != 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        continue;
      }
      pid_ = pid;
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card on test machines
      unsetenv("SDL_VIDEODRIVER");
    }
  }
  ~VirtualDisplay() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool ok() const { return pid_ != 0; }

 private:
  pid_t pid_ = 0;
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

DrawList Frame(Vector2Int size) {
  DrawList list;
  list.screenWidth = size.x;
  list.screenHeight = size.y;
  list.clear = {0, 0, 0, 1};
  list.viewport = {0, 60, static_cast<float>(size.x), static_cast<float>(size.y - 120)};
  list.background = {0, 0, 1, 1};
  DrawItem fill;
  fill.kind = DrawItem::Kind::Fill;
  fill.dst = {20, 200, 100, 100};
  fill.color = {1, 0, 0, 1};
  list.items.push_back(fill);
  return list;
}

// What the renderer shows, w × h pixels as ARGB.
std::vector<Uint32> RendererPixels(SDL_Renderer* renderer, int w, int h) {
  std::vector<Uint32> p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p.data(), w * 4), 0);
  return p;
}

}  // namespace

TEST(WindowBackend, DrawsTheListAndScreenshotsIt) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  WindowBackend window({270, 480});
  EXPECT_FALSE(window.headless());
  ASSERT_EQ(window.ScreenSize(), (Vector2Int{270, 480}));
  EXPECT_EQ(window.SafeArea(), (Rect{0, 0, 270, 480}));
  window.Present(Frame(window.ScreenSize()));
  const auto file = std::filesystem::temp_directory_path() / ("moocafe-window-" + std::to_string(getpid())) / "a.png";
  ASSERT_TRUE(window.SaveScreenshot(file));
  SurfacePtr shot(IMG_Load(file.string().c_str()));
  std::filesystem::remove_all(file.parent_path());
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->w, 270);
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
  auto pixel = [&](int x, int y) {
    Uint8 r, g, b, a;
    Uint32 v = 0;
    SDL_memcpy(&v, static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
    SDL_GetRGBA(v, rgba->format, &r, &g, &b, &a);
    return std::array<int, 3>{r, g, b};
  };
  EXPECT_EQ(pixel(135, 20), (std::array<int, 3>{0, 0, 0}));     // letterbox
  EXPECT_EQ(pixel(200, 240), (std::array<int, 3>{0, 0, 255}));  // viewport background
  EXPECT_EQ(pixel(70, 250), (std::array<int, 3>{255, 0, 0}));   // the fill
}

TEST(WindowBackend, ManualClockAndInjectedEventsForPlayScripts) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  WindowBackend window({270, 480});
  EXPECT_FALSE(window.manualClock());
  auto clip = std::make_shared<AudioClipAsset>();
  clip->path = "audio/se/tap.ogg";
  window.Audio().Play(clip, false, 1);
  EXPECT_EQ(window.Audio().StartedClips(), nullptr);  // a player's session keeps no list of sounds
  window.UseManualClock();
  EXPECT_TRUE(window.manualClock());    // the ad network then answers at once and waits for the script
  window.Audio().Play(clip, false, 1);  // a script's expect-sound reads what was asked for from now on
  ASSERT_NE(window.Audio().StartedClips(), nullptr);
  EXPECT_EQ(*window.Audio().StartedClips(), std::vector<std::string>{"audio/se/tap.ogg"});
  const double t = window.Now();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(window.Now(), t);  // real time no longer moves it
  window.AdvanceClock(0.5);
  EXPECT_DOUBLE_EQ(window.Now(), t + 0.5);
  window.Inject({PlatformEvent::Type::PointerDown, {10, 20}});
  window.Inject({PlatformEvent::Type::PointerUp, {10, 20}});
  auto events = window.PollEvents();
  std::vector<PlatformEvent::Type> pointer;
  for (auto& e : events)
    if (e.type == PlatformEvent::Type::PointerDown || e.type == PlatformEvent::Type::PointerUp)
      pointer.push_back(e.type);
  EXPECT_EQ(pointer, (std::vector{PlatformEvent::Type::PointerDown, PlatformEvent::Type::PointerUp}));
  for (auto& e : window.PollEvents())  // delivered once
    EXPECT_NE(e.type, PlatformEvent::Type::PointerDown);
  EXPECT_FALSE(window.OpenURL("http://example.com"));  // refused before the browser is asked
}

TEST(WindowBackend, WaitingForFramesDoesNotSpin) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  WindowBackend window({270, 480});
  const DrawList still = Frame(window.ScreenSize());
  window.Present(still);
  const auto wall0 = std::chrono::steady_clock::now();
  const double cpu0 = CpuSeconds();
  for (int i = 0; i < 30; ++i) {  // half a second of an unchanging frame
    window.WaitForFrame();
    window.PollEvents();
    window.Present(still);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = CpuSeconds() - cpu0;
  EXPECT_GT(wall, 0.4);  // paced at 60 a second
  EXPECT_LT(cpu, wall * 0.3) << "the frame loop spins";
}

TEST(WindowBackend, AScreenshotShowsASmallChangeThatWasLeftForTheNextFrame) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  WindowBackend window({270, 480});
  DrawList frame = Frame(window.ScreenSize());
  window.Present(frame);
  frame.items[0].dst.x += 40;  // a small step at once after: not shown until a later frame
  window.Present(frame);
  const auto file = std::filesystem::temp_directory_path() / ("moocafe-window-" + std::to_string(getpid())) / "b.png";
  ASSERT_TRUE(window.SaveScreenshot(file));
  SurfacePtr shot(IMG_Load(file.string().c_str()));
  std::filesystem::remove_all(file.parent_path());
  ASSERT_TRUE(shot);
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
  auto red = [&](int x, int y) {
    Uint8 r, g, b, a;
    Uint32 v = 0;
    SDL_memcpy(&v, static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
    SDL_GetRGBA(v, rgba->format, &r, &g, &b, &a);
    return r == 255 && g == 0 && b == 0;
  };
  EXPECT_FALSE(red(30, 250));  // where the fill was
  EXPECT_TRUE(red(150, 250));  // where it is now
}

namespace {

// A frame with a green picture over the fill of Frame, and the folder its SVG is in.
struct PictureFrame {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("moocafe-first-" + std::to_string(getpid()));
  DrawList list = Frame({270, 480});
  PictureFrame() {
    std::filesystem::create_directories(root / "sprites");
    std::ofstream(root / "sprites/green.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
                                                 "height=\"100\"><rect width=\"100\" height=\"100\" "
                                                 "fill=\"#00ff00\"/></svg>";
    DrawItem sprite;
    sprite.kind = DrawItem::Kind::Sprite;
    sprite.sprite = "sprites/green.svg";
    sprite.dst = {150, 300, 100, 100};
    list.items.push_back(sprite);
  }
  ~PictureFrame() { std::filesystem::remove_all(root); }

  // The colour a screenshot has in the middle of the picture.
  std::array<int, 3> PictureInScreenshot(WindowBackend& window) const {
    const auto file = root / "shot.png";
    if (!window.SaveScreenshot(file)) return {-1, -1, -1};
    SurfacePtr shot(IMG_Load(file.string().c_str()));
    if (!shot) return {-1, -1, -1};
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Uint8 r, g, b, a;
    Uint32 v = 0;
    SDL_memcpy(&v, static_cast<Uint8*>(rgba->pixels) + 350 * rgba->pitch + 200 * 4, 4);
    SDL_GetRGBA(v, rgba->format, &r, &g, &b, &a);
    return {r, g, b};
  }
};

constexpr std::array<int, 3> kGreen{0, 255, 0};

}  // namespace

// The first frame is shown with its colours only; its pictures are rasterised (all at once) in the
// wait for the next frame and the whole frame shown then. On the manual clock (play scripts) it is whole at once.
TEST(WindowBackend, TheFirstFrameShowsItsColoursAndThePicturesFollow) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  PictureFrame frame;
  for (const bool manual : {false, true}) {
    SCOPED_TRACE(manual ? "manual clock" : "real clock");
    WindowBackend window({270, 480}, "", frame.root);
    if (manual) window.UseManualClock();
    window.Present(frame.list);
    EXPECT_EQ(window.showsWholeFrame(), manual);
    EXPECT_EQ(window.drawer().pictures().size(), manual ? 1u : 0u) << "pictures rasterised for the first frame";
    window.WaitForFrame();
    EXPECT_TRUE(window.showsWholeFrame());
    EXPECT_EQ(window.drawer().pictures().size(), 1u);
    // The first whole frame makes its pictures on every core; the frames after it, beside a worker
    // making the next rooms', must not hold a whole room decoded at once.
    EXPECT_FALSE(window.drawer().pictures().decodesInParallel());
    window.Present(frame.list);
    EXPECT_TRUE(window.showsWholeFrame());
    EXPECT_EQ(frame.PictureInScreenshot(window), kGreen);
  }
}

// A screenshot taken while the first frame shows only its colours has the pictures.
TEST(WindowBackend, AScreenshotOfTheFirstFrameHasItsPictures) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  PictureFrame frame;
  WindowBackend window({270, 480}, "", frame.root);
  window.Present(frame.list);
  ASSERT_FALSE(window.showsWholeFrame());
  EXPECT_EQ(frame.PictureInScreenshot(window), kGreen);
}

// A picture drawn pixel for pixel is not filtered, one drawn scaled is. SDL's GL renderer sets a
// texture's filter at once, for the draws it still has queued too: a picture drawn scaled and then
// pixel for pixel in one frame must show its scaled draw filtered, as when it is drawn alone.
TEST(WindowBackend, APictureDrawnScaledAndThenPixelForPixelInOneFrameIsFilteredWhereScaled) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  const auto root = std::filesystem::temp_directory_path() / ("moocafe-filter-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  {
    // Black and white cells of one pixel: filtering a magnified copy makes greys between them.
    SurfacePtr checker(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const Uint32 v = (x + y) % 2 ? 0xffffffffu : 0xff000000u;
        SDL_memcpy(static_cast<Uint8*>(checker->pixels) + y * checker->pitch + x * 4, &v, 4);
      }
    ASSERT_EQ(IMG_SavePNG(checker.get(), (root / "checker.png").string().c_str()), 0);
  }
  auto picture = [](Rect dst) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = "checker.png";
    item.dst = dst;
    return item;
  };
  // The magnified copy's pixels in a screenshot of `list`.
  auto scaledPixels = [&](WindowBackend& window, const DrawList& list) {
    window.Present(list);
    std::vector<std::array<Uint8, 4>> out;
    const auto file = root / "shot.png";
    if (!window.SaveScreenshot(file)) return out;
    SurfacePtr shot(IMG_Load(file.string().c_str()));
    if (!shot) return out;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    for (int y = 100; y < 164; ++y)
      for (int x = 100; x < 164; ++x) {
        std::array<Uint8, 4> c{};
        SDL_memcpy(c.data(), static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
        out.push_back(c);
      }
    return out;
  };
  DrawList alone = Frame({270, 480});
  alone.items = {picture({100, 100, 64, 64})};
  DrawList both = alone;
  both.items.push_back(picture({200, 100, 8, 8}));
  WindowBackend window({270, 480}, "", root);
  const auto filtered = scaledPixels(window, alone);
  ASSERT_FALSE(filtered.empty());
  EXPECT_TRUE(std::any_of(filtered.begin(), filtered.end(), [](const auto& c) { return c[0] > 20 && c[0] < 235; }))
      << "a magnified checker filtered has greys";
  EXPECT_EQ(scaledPixels(window, both), filtered) << "the scaled draw took the filter of the draw after it";
  std::filesystem::remove_all(root);
}

TEST(WindowBackend, StillLayersCachedByTheHardwareRendererLookAsDrawnDirectly) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    WindowPtr window(SDL_CreateWindow("cache", 0, 0, 96, 80, 0));
    ASSERT_TRUE(window);
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) GTEST_SKIP() << "no hardware renderer here";
    DrawListRenderer cached(renderer.get(), {}, "");
    DrawListRenderer plain(renderer.get(), {}, "");
    plain.UseStillLayerCache(false);
    // Still items whose edges fall between pixel rows (a texture drawn into the other way up
    // from the screen puts such an edge on the other row), a turned one, and a marker gliding.
    auto frame = [](float marker) {
      DrawList list;
      list.screenWidth = 96;
      list.screenHeight = 80;
      list.viewport = {0, 8, 96, 64};
      list.background = {0.3f, 0.5f, 0.2f, 1};
      auto fill = [&](Rect dst, Color color, float rotation = 0, bool clipped = false) {
        DrawItem item;
        item.dst = dst;
        item.color = color;
        item.rotation = rotation;
        item.clipped = clipped;
        list.items.push_back(item);
      };
      fill({-4, 6.5f, 104, 70}, {0.8f, 0.6f, 0.4f, 1}, 0, true);
      fill({0, 0, 96, 80}, {0, 0, 0, 0.5f});
      fill({10.5f, 12.5f, 50, 31.5f}, {1, 1, 1, 0.9f});
      fill({30.25f, 20.5f, 20, 15}, {0.2f, 0.3f, 1, 0.7f}, 17);
      fill({marker, 40.5f, 9, 11.5f}, {1, 0.2f, 0.1f, 1}, 8);
      fill({0, 70.5f, 96, 6}, {1, 1, 1, 0.5f});
      return list;
    };
    auto pixels = [&] { return RendererPixels(renderer.get(), 96, 80); };
    std::size_t fromCache = 0;
    for (int i = 0; i < 12; ++i) {
      const DrawList list = frame(5 + 3.3f * static_cast<float>(i));
      cached.Draw(list);
      const auto a = pixels();
      fromCache += cached.lastFrame().itemsCached > 0 ? 1 : 0;
      plain.Draw(list);
      EXPECT_EQ(a, pixels()) << "frame " << i;
      SDL_RenderPresent(renderer.get());
    }
    EXPECT_GT(fromCache, 0u) << "the still layers were never cached";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Under GL, opaque pictures and fills are copied instead of blended (turned, flipped and into the
// still-layer cache too) and pictures drawn pixel for pixel are not filtered: every pixel as the
// long way (blending and filtering everything, no cache) gives it, frame after frame of a marker
// gliding over still pictures.
TEST(WindowBackend, DrawShortcutsUnderGlGiveThePixelsOfTheLongWay) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  const auto root = std::filesystem::temp_directory_path() / ("moocafe-gl-shortcuts-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  std::ofstream(root / "opaque.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="30px" viewBox="0 0 40 30">)"
         R"(<rect width="40" height="30" fill="#20a060"/><circle cx="14" cy="12" r="9" fill="#f0e010"/></svg>)";
  std::ofstream(root / "round.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="30px" viewBox="0 0 40 30">)"
         R"(<ellipse cx="20" cy="15" rx="19" ry="14" fill="#c02040"/></svg>)";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    WindowPtr window(SDL_CreateWindow("shortcuts", 0, 0, 96, 80, 0));
    ASSERT_TRUE(window);
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) GTEST_SKIP() << "no hardware renderer here";
    DrawListRenderer quick(renderer.get(), root, "");
    DrawListRenderer longWay(renderer.get(), root, "");
    longWay.UseDrawShortcuts(false);
    longWay.UseStillLayerCache(false);
    auto frame = [](float marker) {
      DrawList list;
      list.screenWidth = 96;
      list.screenHeight = 80;
      list.viewport = {0, 4, 96, 72};
      list.background = {0.3f, 0.5f, 0.2f, 1};
      auto add = [&](DrawItem::Kind kind, const char* sprite, Rect dst, float alpha, float rotation, bool flip) {
        DrawItem item;
        item.kind = kind;
        item.sprite = sprite;
        item.dst = dst;
        item.color.a = alpha;
        item.rotation = rotation;
        item.flipX = flip;
        item.clipped = true;
        list.items.push_back(item);
      };
      using K = DrawItem::Kind;
      add(K::Sprite, "opaque.svg", {0, 4, 96, 72}, 1, 0, false);   // a backdrop, scaled
      add(K::Sprite, "opaque.svg", {4, 10, 40, 30}, 1, 0, false);  // pixel for pixel
      add(K::Sprite, "opaque.svg", {50, 8, 40, 30}, 1, 0, true);   // flipped
      add(K::Sprite, "opaque.svg", {20, 40, 40, 30}, 1, 23, false);
      add(K::Sprite, "opaque.svg", {56, 44, 40, 30}, 0.6f, 0, false);
      add(K::Sprite, "round.svg", {30, 20, 40, 30}, 1, 0, false);
      add(K::Fill, "", {10.5f, 60.5f, 50, 9}, 1, 0, false);
      add(K::Fill, "", {60.25f, 30.5f, 20, 15}, 1, 17, false);
      add(K::Sprite, "round.svg", {marker, 50, 20, 15}, 1, 8, false);
      return list;
    };
    auto pixels = [&] { return RendererPixels(renderer.get(), 96, 80); };
    std::size_t fromCache = 0;
    for (int i = 0; i < 8; ++i) {
      const DrawList list = frame(5 + 3.3f * static_cast<float>(i));
      quick.Draw(list);
      const auto a = pixels();
      fromCache += quick.lastFrame().itemsCached > 0 || quick.lastFrame().cacheBuilt ? 1 : 0;
      longWay.Draw(list);
      const auto b = pixels();
      EXPECT_EQ(std::count_if(a.begin(), a.end(), [&, i = std::size_t{0}](Uint32 v) mutable { return v != b[i++]; }), 0)
          << "pixels that differ in frame " << i;
      SDL_RenderPresent(renderer.get());
    }
    EXPECT_GT(fromCache, 0u) << "the still layers were never cached";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  std::filesystem::remove_all(root);
}

// The window pays for the still-layer cache's first use after its first whole frame, a long one
// anyway: the frame of a move that first caches the still bottom neither probes nor makes the
// texture, and what it shows is right.
TEST(WindowBackend, TheStillLayerCacheIsReadyBeforeAFrameBuildsIt) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  PictureFrame frame;
  WindowBackend window({270, 480}, "", frame.root);
  window.ShowWholeFrames();  // where parts can be shown, the glide would be drawn alone
  window.UseManualClock();
  // Under the picture, a fill over the whole screen: a bottom worth caching. Above it a square
  // that glides, too big to be a small change left for the next frame.
  DrawList base = frame.list;
  base.items.front().dst = {0, 0, 270, 480};
  base.items.front().color = {0, 0, 1, 1};
  auto glide = [&](int i) {
    DrawList list = base;
    DrawItem square;
    square.kind = DrawItem::Kind::Fill;
    square.dst = {10.0f + 7.0f * static_cast<float>(i), 20, 100, 100};
    square.color = {1, 0, 0, 1};
    list.items.push_back(square);
    return list;
  };
  window.Present(glide(0));
  ASSERT_TRUE(window.showsWholeFrame());
  bool built = false;
  for (int i = 1; i < 8; ++i) {
    window.Present(glide(i));
    const auto& stats = window.drawer().lastFrame();
    built = built || stats.cacheBuilt;
    EXPECT_FALSE(stats.probed) << "frame " << i;
    EXPECT_FALSE(stats.cacheMade) << "frame " << i;
  }
  if (!built) GTEST_SKIP() << "this renderer keeps no still layers";
  EXPECT_GT(window.drawer().lastFrame().itemsCached, 0u);
  EXPECT_EQ(frame.PictureInScreenshot(window), kGreen);
}

// Where making a picture ahead takes the frame itself (the browser), it waits for a few frames
// without input and for the screen to stand still, but not for a loop that never stops.
TEST(WindowBackend, WarmingOnlyWhenIdleWaitsForQuietStillFramesOrALoop) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  PictureFrame frame;
  WindowBackend window({270, 480}, "", frame.root);
  window.UseManualClock();
  window.WarmOnlyWhenIdle(true);
  auto& cache = window.drawer().pictures();
  cache.SetWarmDelay(0);
  const DrawList still = Frame(window.ScreenSize());
  int step = 0;
  auto frames = [&](int n, bool input, bool moving, const std::function<bool()>& until = {}) {
    for (int i = 0; i < n && !(until && until()); ++i) {
      if (input) window.Inject({PlatformEvent::Type::PointerMove, {5, 5}});
      window.PollEvents();
      DrawList list = still;
      if (moving) list.items.front().dst.x = static_cast<float>(20 + step++ % 60);
      window.Present(list);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  const auto green = frame.root / "sprites/green.svg";
  frames(1, false, false);
  cache.Want({{green, "sprites/green.svg", {64, 64}}});
  frames(40, true, false);
  EXPECT_EQ(cache.rasterisedAhead(), 0u) << "made ahead while the player gives input";
  frames(4, false, false);
  EXPECT_EQ(cache.rasterisedAhead(), 0u) << "made ahead right after input";
  frames(30, false, true);
  EXPECT_EQ(cache.rasterisedAhead(), 0u) << "made ahead while the screen moves";
  frames(200, false, false, [&] { return cache.pending() == 0; });
  EXPECT_EQ(cache.rasterisedAhead(), 1u) << "not made ahead once all is quiet";

  cache.Want({{green, "sprites/green.svg", {64, 64}}, {green, "sprites/green.svg", {32, 32}}});
  frames(40, false, true);
  EXPECT_EQ(cache.rasterisedAhead(), 1u) << "made ahead in a move";
  frames(200, false, true, [&] { return cache.pending() == 0; });
  EXPECT_EQ(cache.rasterisedAhead(), 2u) << "never made ahead under a loop";
}

// Where the driver can show part of a frame, a frame with a small change is drawn only around
// the change, over the last frame, which the back buffer kept: it must have the pixels of the
// frame drawn whole.
TEST(WindowBackend, AFrameDrawnAroundItsChangeHasThePixelsOfTheWholeFrame) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
  PictureFrame picture;  // a red fill and a green picture
  WindowBackend window({270, 480}, "", picture.root);
  if (!window.showsParts()) GTEST_SKIP() << "this driver shows whole frames only";
  window.UseManualClock();  // the first frame whole at once
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
  ASSERT_NE(renderer, nullptr);
  DrawList base = picture.list;
  base.items[1].dst = {60.5f, 220.25f, 70, 70};  // scaled, off whole pixels: filtered edges
  DrawItem world = base.items[1];                // a world picture across the viewport's top
  world.clipped = true;
  world.dst = {150, 40, 40, 40};
  base.items.push_back(world);
  DrawItem veil;  // half see-through, over the others
  veil.kind = DrawItem::Kind::Fill;
  veil.dst = {40, 230, 100, 50};
  veil.color = {1, 1, 1, 0.5f};
  base.items.push_back(veil);

  struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
  };
  const std::vector<Case> cases = {
      {"a picture moves under the veil", [](DrawList& l) { l.items[1].dst.x += 7.25f; }},
      {"it turns about its corner",
       [](DrawList& l) {
         l.items[1].rotation = 30;
         l.items[1].pivot = {0, 0};
       }},
      {"the world picture moves up, out of the viewport", [](DrawList& l) { l.items[2].dst.y -= 15; }},
      {"the veil fades", [](DrawList& l) { l.items[3].color.a = 0.25f; }},
      {"the fill under everything changes colour",
       [](DrawList& l) {
         l.items[0].color = {0, 1, 1, 1};
       }},
      {"a marker comes between the picture and the veil",
       [](DrawList& l) {
         DrawItem marker = l.items[3];
         marker.dst = {90, 250, 30, 30};
         marker.color = {1, 0, 1, 0.75f};
         l.items.insert(l.items.begin() + 2, marker);
       }},
      {"the world picture goes", [](DrawList& l) { l.items.erase(l.items.begin() + 2); }},
      {"the picture, drawn sliced, grows",
       [](DrawList& l) {
         l.items[1].slice = {20, 20, 20, 20, 0.7f};
         l.items[1].dst.width += 9;
         l.items[1].dst.height += 5;
       }},
  };
  const int w = window.ScreenSize().x, h = window.ScreenSize().y;
  DrawList empty = base;
  empty.items.clear();
  window.Present(empty);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Apart in time, so that no small change waits for a later frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    window.Present(base);
    DrawList after = base;
    c.change(after);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    window.Present(after);
    ASSERT_GT(window.lastFramePixels(), 0);
    ASSERT_LT(window.lastFramePixels(), w * h / 4) << "drawn whole";
    const auto parts = RendererPixels(renderer, w, h);
    window.drawer().Draw(after);
    EXPECT_EQ(parts, RendererPixels(renderer, w, h));
  }
}
