#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/FastPng.h"
#include "platform/sdl/SdlHandles.h"

using namespace Brennik::Platform;

namespace {
std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("moocafe-png-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + name);
}
}  // namespace

TEST(FastPng, WritesEveryPixelAndItsAlphaBackExactly) {
  // Both pixel orders the backends use: the headless surface and a renderer's read-back.
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 33, 7, 32, format));
    ASSERT_TRUE(s);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const SDL_Rect px{x, y, 1, 1};
        SDL_FillRect(s.get(), &px, SDL_MapRGBA(s->format, Uint8(x * 7), Uint8(y * 30), Uint8(x ^ y), Uint8(255 - x)));
      }
    const auto file = TempFile(".png");
    std::string error;
    ASSERT_TRUE(WritePngFast(s.get(), file, error)) << error;
    SurfacePtr back(IMG_Load(file.string().c_str()));
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << IMG_GetError();
    ASSERT_EQ(back->w, 33);
    ASSERT_EQ(back->h, 7);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 33; ++x) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        ASSERT_EQ(p[0], Uint8(x * 7)) << x << "," << y;
        ASSERT_EQ(p[1], Uint8(y * 30)) << x << "," << y;
        ASSERT_EQ(p[2], Uint8(x ^ y)) << x << "," << y;
        ASSERT_EQ(p[3], Uint8(255 - x)) << x << "," << y;
      }
  }
}

TEST(FastPng, AFileThatCannotBeWrittenIsAnErrorNotACrash) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  std::string error;
  EXPECT_FALSE(WritePngFast(s.get(), "/nonexistent-folder/shot.png", error));
  EXPECT_FALSE(error.empty());
}
