#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlHandles.h"

using namespace Brennik::Platform;

namespace {

constexpr int kW = 40, kH = 30;

// The backdrop alone: the letterbox colour outside the camera's viewport, its background inside,
// whether the viewport leaves a letterbox, covers the screen exactly or reaches past it.
TEST(DrawListRendererBackdrop, LetterboxOutsideTheViewportBackgroundInside) {
  struct Case {
    const char* name;
    Rect viewport;
  };
  const Case cases[] = {
      {"the whole screen", {0, 0, kW, kH}},           {"past every edge", {-5, -3, kW + 10, kH + 6}},
      {"a row short at the top", {0, 1, kW, kH - 1}}, {"a column short on the right", {0, 0, kW - 1, kH}},
      {"bands above and below", {0, 6, kW, kH - 12}}, {"none", {0, 0, 0, 0}},
  };
  const Color clear{1, 0, 0, 1}, background{0, 0, 1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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
    SDL_RenderPresent(renderer.get());
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const bool inside = x >= c.viewport.x && x < c.viewport.x + c.viewport.width && y >= c.viewport.y &&
                            y < c.viewport.y + c.viewport.height;
        std::uint32_t v = 0;
        SDL_memcpy(&v, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, surface->format, &r, &g, &b, &a);
        const bool blue = r == 0 && g == 0 && b == 255, red = r == 255 && g == 0 && b == 0;
        if (inside ? !blue : !red) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "pixels of the wrong colour";
  }
}

}  // namespace
