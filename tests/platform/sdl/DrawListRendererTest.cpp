/*
 * Draws small lists through DrawListRenderer on SDL's software renderer, which paints into a
 * surface in memory, and then reads the pixels back. The first test works out which colour each
 * pixel must have from the viewport alone. The second has no expected picture: it draws each item
 * twice, with the drawing shortcuts on and off, and compares the two results. In both, the surface
 * is made before the renderer and the drawer, and the list is presented before any pixel is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlHandles.h"

using namespace Brennik::Platform;

namespace {

// Used by the backdrop test alone; the shortcuts test draws on a screen of 64 by 48.
constexpr int kW = 40, kH = 30;

// The backdrop alone: the letterbox colour outside the camera's viewport, its background inside,
// whether the viewport leaves a letterbox, covers the screen exactly or reaches past it.
TEST(DrawListRendererBackdrop, LetterboxOutsideTheViewportBackgroundInside) {
  struct Case {
    const char* name;
    Rect viewport;
  };
  // Rectangles are x, y, width, height. "Bands above and below" is {0, 6, 40, 18}, so rows 6 to 23
  // are background and the rest letterbox. "Past every edge" reaches from -5 to 45 across and from
  // -3 to 33 down, so no letterbox may show.
  const Case cases[] = {
      {"the whole screen", {0, 0, kW, kH}},           {"past every edge", {-5, -3, kW + 10, kH + 6}},
      {"a row short at the top", {0, 1, kW, kH - 1}}, {"a column short on the right", {0, 0, kW - 1, kH}},
      {"bands above and below", {0, 6, kW, kH - 12}}, {"none", {0, 0, 0, 0}},
  };
  // Pure red and pure blue share no channel and come out as exactly 0 or 255, so the check below
  // needs no tolerance.
  const Color clear{1, 0, 0, 1}, background{0, 0, 1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared first so that it is destroyed last: the renderer paints straight into these pixels.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    DrawListRenderer drawer(renderer.get(), {}, "", surface->format->format);
    DrawList list;
    list.screenWidth = kW;
    list.screenHeight = kH;
    list.clear = clear;
    list.viewport = c.viewport;
    list.background = background;
    drawer.Draw(list);
    // SDL may hold draw commands in a queue until the frame is presented, so the pixels count as
    // finished only after this.
    SDL_RenderPresent(renderer.get());
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // The far edges are exclusive: with x 0 and width 39, column 38 is inside and column 39 is
        // letterbox. An empty viewport has no pixel inside, so the whole screen must be red.
        const bool inside = x >= c.viewport.x && x < c.viewport.x + c.viewport.width && y >= c.viewport.y &&
                            y < c.viewport.y + c.viewport.height;
        std::uint32_t v = 0;
        // Rows are stepped by the pitch, which may be larger than width times 4.
        SDL_memcpy(&v, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, surface->format, &r, &g, &b, &a);
        const bool blue = r == 0 && g == 0 && b == 255, red = r == 255 && g == 0 && b == 0;
        // Counted rather than asserted one by one, so a broken case gives one message with a
        // number instead of up to 1200.
        if (inside ? !blue : !red) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "pixels of the wrong colour";
  }
}

// A fill drawn as a rectangle and an opaque picture copied instead of blended must give every pixel
// that the long way gives (the tinted white pixel, blending), wherever they fall and however they
// are tinted, turned or clipped; a picture with transparent pixels must still show what is under it.
TEST(DrawListRendererShortcuts, GiveThePixelsOfTheLongWay) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("moocafe-shortcuts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Makes the root as well. The items name their pictures relative to that root, as in
  // "sprites/opaque.svg".
  std::filesystem::create_directories(root / "sprites");
  // Opaque with edges inside it; round with transparent corners; stripes, translucent, under both.
  std::ofstream(root / "sprites/opaque.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="30px" viewBox="0 0 40 30">)"
         R"(<rect width="40" height="30" fill="#20a060"/><circle cx="14" cy="12" r="9" fill="#f0e010"/></svg>)";
  // The ellipse spans 1 to 39 across and 1 to 29 down, so the corners and a thin rim stay
  // transparent. Copying this picture instead of blending it would wipe out the stripes there.
  std::ofstream(root / "sprites/round.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="30px" viewBox="0 0 40 30">)"
         R"(<ellipse cx="20" cy="15" rx="19" ry="14" fill="#c02040"/></svg>)";
  std::ofstream(root / "sprites/stripes.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64px" height="48px" viewBox="0 0 64 48">)"
         R"(<path d="M0 0 L20 0 L64 40 L64 48 L50 48 L0 8 Z" fill="#ffffff" fill-opacity="0.6"/>)"
         R"(<rect x="30" y="0" width="7" height="48" fill="#000080" fill-opacity="0.5"/></svg>)";
  // By default a fill is neither turned nor clipped, so each case spells out only what it is
  // about.
  auto fill = [](Rect dst, Color color, float rotation = 0, bool clipped = false) {
    DrawItem item;
    item.kind = DrawItem::Kind::Fill;
    item.dst = dst;
    item.color = color;
    item.rotation = rotation;
    item.clipped = clipped;
    return item;
  };
  // The default colour is opaque white, which leaves the picture as it is; an alpha under 1 fades
  // even an opaque picture, so it has to be blended.
  auto picture = [](const char* sprite, Rect dst, Color color = {1, 1, 1, 1}, float rotation = 0, bool flip = false,
                    bool clipped = false) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = sprite;
    item.dst = dst;
    item.color = color;
    item.rotation = rotation;
    item.flipX = flip;
    item.clipped = clipped;
    return item;
  };
  const Color red{0.9f, 0.2f, 0.1f, 1};
  struct Case {
    const char* name;
    DrawItem item;
  };
  // The viewport set in draw covers x 4 to 54 and y 6 to 36. The clipped fill at {8, 10, 20, 10}
  // therefore lies wholly inside, {0, 2, 30, 12} crosses the left and top edges, and {0, 10, 7,
  // 10} keeps just columns 4 to 6. Of the fill at x -50 with width 60, the screen shows only the
  // first 10 columns.
  const Case cases[] = {
      {"an opaque fill at fractions of a pixel", fill({2.7f, 3.2f, 20.6f, 10.9f}, red)},
      {"a translucent fill", fill({10, 5, 30, 20}, {0.1f, 0.3f, 0.9f, 0.45f})},
      {"a fill of the whole screen, faded", fill({0, 0, 64, 48}, {0, 0, 0, 0.5f})},
      {"a fill past the screen's edge", fill({-6.5f, 30, 40, 8}, red)},
      {"a fill mostly past the screen's edge", fill({-50, 20, 60, 6}, red)},
      {"a fill under a pixel high", fill({5, 40, 30, 0.6f}, red)},
      {"a turned fill", fill({10, 10, 30, 12}, red, 30)},
      {"a fill inside the viewport", fill({8, 10, 20, 10}, red, 0, true)},
      {"a fill across the viewport's edge", fill({0, 2, 30, 12}, {1, 1, 0, 0.7f}, 0, true)},
      {"a fill mostly outside the viewport", fill({0, 10, 7, 10}, red, 0, true)},
      {"an opaque picture at its own size", picture("sprites/opaque.svg", {3, 4, 40, 30})},
      {"an opaque picture scaled", picture("sprites/opaque.svg", {1.5f, 2.25f, 55.3f, 41.7f})},
      {"an opaque picture tinted", picture("sprites/opaque.svg", {3, 4, 40, 30}, {0.5f, 1, 0.8f, 1})},
      {"an opaque picture faded", picture("sprites/opaque.svg", {3, 4, 40, 30}, {1, 1, 1, 0.6f})},
      {"an opaque picture turned", picture("sprites/opaque.svg", {10, 8, 40, 30}, {1, 1, 1, 1}, 15)},
      {"an opaque picture flipped", picture("sprites/opaque.svg", {3, 4, 40, 30}, {1, 1, 1, 1}, 0, true)},
      {"an opaque picture past the screen's edge", picture("sprites/opaque.svg", {-10.5f, 30, 40, 30})},
      {"an opaque picture across the viewport's edge",
       picture("sprites/opaque.svg", {0, 0, 40, 30}, {1, 1, 1, 1}, 0, false, true)},
      {"a picture with transparent corners", picture("sprites/round.svg", {3, 4, 40, 30})},
  };
  // Each call builds its own surface, renderer and drawer, so nothing kept from one way of drawing
  // can reach the other.
  auto draw = [&](const DrawItem& item, bool shortcuts) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    DrawListRenderer drawer(renderer.get(), root, "", surface->format->format);
    drawer.UseDrawShortcuts(shortcuts);
    DrawList list;
    list.screenWidth = 64;
    list.screenHeight = 48;
    list.clear = {0.3f, 0.1f, 0.2f, 1};
    list.viewport = {4, 6, 50, 30};
    list.background = {0.2f, 0.3f, 0.4f, 1};
    // The stripes go first and the item over them, so a pixel that was wrongly overwritten or
    // blended shows up as a different colour.
    list.items = {picture("sprites/stripes.svg", {0, 0, 64, 48}), item};
    drawer.Draw(list);
    SDL_RenderPresent(renderer.get());
    // The bytes are copied out because the surface is freed when the lambda returns.
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<std::uint8_t>(bytes, bytes + surface->pitch * surface->h);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto shortcut = draw(c.item, true), longWay = draw(c.item, false);
    ASSERT_EQ(shortcut.size(), longWay.size());
    int differ = 0;
    // Four bytes make one pixel, so a pixel wrong in several channels still counts once.
    for (std::size_t i = 0; i < shortcut.size(); i += 4)
      if (!std::equal(&shortcut[i], &shortcut[i] + 4, &longWay[i])) ++differ;
    EXPECT_EQ(differ, 0) << "pixels that differ";
  }
  std::filesystem::remove_all(root);
}

}  // namespace
