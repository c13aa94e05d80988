#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlHandles.h"

using namespace Brennik::Platform;

namespace {

constexpr int kW = 64, kH = 48;

// A software renderer on a screen of its own, as the headless backend draws.
struct Screen {
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<DrawListRenderer> drawer;

  Screen(const std::filesystem::path& assets, bool cache, int w = kW, int h = kH) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    drawer = std::make_unique<DrawListRenderer>(renderer.get(), assets, "", surface->format->format);
    drawer->UseStillLayerCache(cache);
  }
  std::vector<std::uint8_t> Draw(const DrawList& list) {
    drawer->Draw(list);
    SDL_RenderPresent(renderer.get());
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
      pixels.insert(pixels.end(), row, row + surface->w * 4);
    }
    return pixels;
  }
};

DrawItem Fill(Rect dst, Color color, float rotation = 0) {
  DrawItem item;
  item.kind = DrawItem::Kind::Fill;
  item.dst = dst;
  item.color = color;
  item.rotation = rotation;
  return item;
}

// A room under a translucent panel and a picture, a marker that glides over them, and a
// translucent bar above it all: a looping demo in small.
DrawList Demo(float marker) {
  DrawList list;
  list.screenWidth = kW;
  list.screenHeight = kH;
  list.clear = {0.1f, 0.1f, 0.1f, 1};
  list.viewport = {0, 4, kW, kH - 8};
  list.background = {0.2f, 0.6f, 0.3f, 1};
  DrawItem room;
  room.kind = DrawItem::Kind::Sprite;
  room.sprite = "sprites/room.svg";
  room.dst = {0, 4, kW, kH - 8};
  room.clipped = true;
  list.items.push_back(room);
  list.items.push_back(Fill({0, 0, kW, kH}, {0, 0, 0, 0.45f}));
  DrawItem picture = room;
  picture.dst = {8.5f, 10.25f, 40, 24};
  picture.rotation = 7;
  picture.color = {1, 0.8f, 0.9f, 0.7f};
  picture.clipped = false;
  list.items.push_back(picture);
  list.items.push_back(Fill({marker, 20.5f, 9, 11}, {1, 0.3f, 0.1f, 0.8f}, 12));
  list.items.push_back(Fill({0, 36, kW, 8}, {0.9f, 0.9f, 1, 0.5f}));
  return list;
}
constexpr std::size_t kStill = 3;  // the items under the marker

class StillLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_ = std::filesystem::temp_directory_path() /
              ("moocafe-still-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(assets_ / "sprites");
    std::ofstream(assets_ / "sprites/room.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="40" viewBox="0 0 64 40">)"
           R"(<rect width="64" height="40" fill="#c08040"/><circle cx="20" cy="20" r="14" fill="#3050e0" )"
           R"(fill-opacity="0.6"/><rect x="40" y="5" width="20" height="30" fill="#ffffff"/></svg>)";
  }
  void TearDown() override { std::filesystem::remove_all(assets_); }

  // Draws the frame with the cache and without it: the pictures must be the same.
  void DrawBoth(const DrawList& list) {
    EXPECT_EQ(cached_.Draw(list), plain_.Draw(list)) << "the cached frame differs from a full redraw";
    EXPECT_EQ(plain_.drawer->lastFrame().itemsDrawn, list.items.size());
  }
  // The marker glides for a few frames, so the still bottom is cached.
  void Glide(float from, int frames = 4) {
    for (int i = 0; i < frames; ++i) DrawBoth(Demo(from + 1.37f * static_cast<float>(i)));
  }
  const DrawListRenderer::FrameStats& stats() const { return cached_.drawer->lastFrame(); }

  std::filesystem::path assets_;
  Screen cached_{assets_, true};
  Screen plain_{assets_, false};
};

TEST_F(StillLayers, OnlyWhatIsAboveTheStillBottomIsDrawnWhileTheMarkerGlides) {
  DrawBoth(Demo(2));
  EXPECT_EQ(stats().itemsCached, 0u);  // one frame tells nothing about what moves
  DrawBoth(Demo(3.5f));
  EXPECT_FALSE(stats().cacheBuilt);  // one change could be a one-off
  DrawBoth(Demo(5));
  EXPECT_TRUE(stats().cacheBuilt);
  for (int i = 0; i < 20; ++i) {
    const DrawList frame = Demo(6.25f + 2.1f * static_cast<float>(i));
    DrawBoth(frame);
    EXPECT_FALSE(stats().cacheBuilt);
    EXPECT_EQ(stats().itemsCached, kStill);
    EXPECT_EQ(stats().itemsDrawn, frame.items.size() - kStill);
  }
}

TEST_F(StillLayers, TheFirstBuildProbesAndMakesTheTextureUnlessPreparedAhead) {
  // Frames drawn over what preparing left on the screen and in the texture, on a new screen and
  // on one that already shows a frame: each must come out as a full redraw does.
  for (const bool drawnBefore : {false, true}) {
    SCOPED_TRACE(drawnBefore ? "prepared after a frame" : "prepared first");
    Screen cached(assets_, true), plain(assets_, false);
    if (drawnBefore) {
      EXPECT_EQ(cached.Draw(Demo(30)), plain.Draw(Demo(30)));
    }
    cached.drawer->PrepareStillLayers();
    for (int i = 0; i < 6; ++i) {
      const DrawList frame = Demo(2 + 1.5f * static_cast<float>(i));
      EXPECT_EQ(cached.Draw(frame), plain.Draw(frame)) << "frame " << i;
      EXPECT_FALSE(cached.drawer->lastFrame().probed) << "frame " << i;
      EXPECT_FALSE(cached.drawer->lastFrame().cacheMade) << "frame " << i;
    }
    EXPECT_EQ(cached.drawer->lastFrame().itemsCached, kStill);
  }
  // Without it, the build pays for both (which is what preparing moves out of the move).
  Glide(2, 3);
  ASSERT_TRUE(stats().cacheBuilt);
  EXPECT_TRUE(stats().probed);
  EXPECT_TRUE(stats().cacheMade);
}

TEST_F(StillLayers, AChangeUnderTheMarkerOrOfTheBackdropRedrawsEverything) {
  const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> changes = {
      {"the panel fades", [](DrawList& l) { l.items[1].color.a = 0.5f; }},
      {"the picture turns", [](DrawList& l) { l.items[2].rotation = 8; }},
      {"the room is mirrored", [](DrawList& l) { l.items[0].flipX = true; }},
      {"a still item goes", [](DrawList& l) { l.items.erase(l.items.begin() + 1); }},
      {"the background",
       [](DrawList& l) {
         l.background = {0, 0, 1, 1};
       }},
      {"the letterbox",
       [](DrawList& l) {
         l.clear = {1, 1, 1, 1};
       }},
      {"the viewport", [](DrawList& l) { l.viewport.y = 6; }},
      {"the assets folder", [](DrawList& l) { l.assetsRoot = "/elsewhere"; }},
  };
  float x = 2;
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Glide(x);
    x += 6;
    DrawList changed = Demo(x);
    change(changed);
    DrawBoth(changed);
    EXPECT_EQ(stats().itemsCached, 0u);
    EXPECT_EQ(stats().itemsDrawn, changed.items.size());
    // Back to the first bottom: it is not shown from a cache of the changed one either.
    DrawBoth(Demo(x + 1));
    EXPECT_EQ(stats().itemsCached, 0u);
  }
}

TEST_F(StillLayers, AChangeAboveTheMarkerKeepsTheCache) {
  Glide(2);
  DrawList frame = Demo(9);
  frame.items.back().color = {1, 0, 0, 0.3f};
  frame.items.push_back(Fill({40, 2, 10, 10}, {0, 0, 1, 1}));
  DrawBoth(frame);
  EXPECT_EQ(stats().itemsCached, kStill);
}

TEST_F(StillLayers, ANewScreenSizeOrLostTargetsRedrawEverything) {
  Glide(2);
  cached_.drawer->InvalidateStillLayers();  // what the window does on a resize or a lost device
  DrawBoth(Demo(9));
  EXPECT_EQ(stats().itemsCached, 0u);

  // The same items on a bigger screen: the cache of the small one must not be stretched onto it.
  Screen big(assets_, true, kW + 16, kH + 8);
  Screen reference(assets_, false, kW + 16, kH + 8);
  auto bigger = [](float x) {
    DrawList l = Demo(x);
    l.screenWidth = kW + 16;
    l.screenHeight = kH + 8;
    return l;
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(big.Draw(Demo(2 + i)), reference.Draw(Demo(2 + i)));
  ASSERT_EQ(big.drawer->lastFrame().itemsCached, kStill);
  EXPECT_EQ(big.Draw(bigger(7)), reference.Draw(bigger(7)));
  EXPECT_EQ(big.drawer->lastFrame().itemsCached, 0u);
}

TEST_F(StillLayers, AThinBottomIsNotCached) {
  // Only the backdrop under the marker: copying a cache would cost more than drawing it.
  auto thin = [](float x) {
    DrawList l = Demo(x);
    l.viewport = {0, 0, 0, 0};
    l.items.erase(l.items.begin(), l.items.begin() + 2);
    l.items.front().dst = {2, 2, 8, 8};
    return l;
  };
  for (int i = 0; i < 6; ++i) DrawBoth(thin(20 + static_cast<float>(i)));
  EXPECT_EQ(stats().itemsCached, 0u);
  EXPECT_FALSE(stats().cacheBuilt);
}

}  // namespace
