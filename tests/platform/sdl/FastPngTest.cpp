/*
 * Writes pictures with WritePngFast, loads them again with SDL_image and compares every pixel, so
 * the encoder is checked by a decoder it shares no code with here. One test goes through the
 * overload that takes a surface, another through the one that takes raw RGBA bytes with a pitch.
 * The last checks that a failed write is reported by the return value and an error text.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/FastPng.h"
#include "platform/sdl/SdlHandles.h"

using namespace Brennik::Platform;

namespace {
// The running test's name is part of the file name, so tests running side by side do not share a
// file. It must be called from inside a test, because GoogleTest has no current test elsewhere.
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
        // SDL_FillRect stores the value without blending, so the alpha arrives as given. Each
        // channel follows its own formula, which exposes swapped channels or shifted rows: pixel
        // (32, 6) is 224, 180, 38, 223.
        SDL_FillRect(s.get(), &px, SDL_MapRGBA(s->format, Uint8(x * 7), Uint8(y * 30), Uint8(x ^ y), Uint8(255 - x)));
      }
    const auto file = TempFile(".png");
    std::string error;
    ASSERT_TRUE(WritePngFast(s.get(), file, error)) << error;
    SurfacePtr back(IMG_Load(file.string().c_str()));
    // Removed before the checks below, so that a failing one leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << IMG_GetError();
    ASSERT_EQ(back->w, 33);
    ASSERT_EQ(back->h, 7);
    // The loader picks its own pixel format. RGBA32 puts the bytes in memory as red, green, blue,
    // alpha on every machine, which is what the indexes 0 to 3 rely on.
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

TEST(FastPng, FlatArtRunsAndRepeatedRowsComeBackExactly) {
  // The encoder copies runs from the pixel before and rows from the row above; these pictures
  // take those copies through their edges: runs across the longest copy deflate has (258 bytes,
  // 64.5 pixels), rows too wide to copy from above, rows with padding after them.
  std::mt19937 random(7);
  // The generator has a fixed seed, so each run of the test sees the same pictures.
  auto noise = [&] { return static_cast<std::uint32_t>(random()); };
  struct Case {
    const char* name;
    int width, height, pitch;
    std::function<std::uint32_t(int x, int y)> pixel;
  };
  // As wide as the case that reads it, 512 pixels, since that case indexes it by x.
  std::vector<std::uint32_t> firstRow(512);
  for (auto& p : firstRow) p = noise();
  // In the changed noise case, one pixel in every 23 along a row is new, so copies from above keep
  // breaking off. Rows of 8200 pixels take 32800 bytes, more than the 32768 that deflate can reach
  // back. Padded rows hold 200 bytes of pixels in a pitch of 212.
  const std::vector<Case> cases = {
      {"one pixel", 1, 1, 4, [](int, int) { return 0x80402010u; }},
      {"one colour", 300, 40, 1200, [](int, int) { return 0xff20c040u; }},
      // A run's first pixel is stored as it is, the rest copied: copies of 64, 65, 129 and 130
      // pixels, then rows of 65 pixels (260 bytes) copied whole from above.
      {"runs of 65, 66, 130 and 131 pixels", 392, 3, 392 * 4,
       [](int x, int y) {
         // The runs cover x 0 to 64, 65 to 130, 131 to 260 and 261 to 391. Adding y to the colour
         // makes each row differ from the one above, so only copies along the row can apply.
         const int run = x < 65 ? 0 : x < 131 ? 1 : x < 261 ? 2 : 3;
         return 0xff000000u | static_cast<std::uint32_t>(run * 40 + y);
       }},
      {"rows of 65 pixels", 65, 4, 65 * 4, [](int x, int) { return 0xff000000u | static_cast<std::uint32_t>(x / 13); }},
      {"vertical stripes", 257, 30, 257 * 4,
       [](int x, int) { return 0xff000000u | static_cast<std::uint32_t>(x / 5 * 977); }},
      {"noise kept from the row above, changed here and there", 512, 60, 2048,
       [&](int x, int y) { return (x * 31 + y * 17) % 23 == 0 ? noise() : firstRow[static_cast<std::size_t>(x)]; }},
      {"rows too wide to copy from above", 8200, 3, 8200 * 4,
       [&](int x, int) { return x % 1000 < 500 ? 0xff112233u : noise(); }},
      {"padded rows", 50, 20, 50 * 4 + 12, [&](int x, int y) { return (x + y) % 9 == 0 ? noise() : 0xff0000ffu; }},
      {"noise", 97, 41, 97 * 4, [&](int, int) { return noise(); }},
  };
  for (const auto& c : cases) {
    // The filler stays in the padding after each row, so an encoder that read padding as pixels
    // would write 0xAB bytes into the picture.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.pitch) * static_cast<std::size_t>(c.height), 0xAB);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        // Called once for each pixel, because the noise cases give a new value at every call; the
        // comparison below reads the buffer and not the function.
        const std::uint32_t v = c.pixel(x, y);
        std::uint8_t* p = pixels.data() + static_cast<std::ptrdiff_t>(y) * c.pitch + x * 4;
        // The lowest byte goes first whatever the machine's byte order: 0x80402010 becomes red
        // 0x10, green 0x20, blue 0x40, alpha 0x80.
        for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
      }
    const auto file = TempFile(".png");
    std::string error;
    ASSERT_TRUE(WritePngFast(pixels.data(), c.width, c.height, c.pitch, file, error)) << c.name << ": " << error;
    SurfacePtr back(IMG_Load(file.string().c_str()));
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << c.name << ": " << IMG_GetError();
    ASSERT_EQ(back->w, c.width) << c.name;
    ASSERT_EQ(back->h, c.height) << c.name;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    for (int y = 0; y < c.height; ++y) {
      const auto* got = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
      const auto* want = pixels.data() + static_cast<std::ptrdiff_t>(y) * c.pitch;
      // Only width times 4 bytes are compared, which leaves the padding out.
      ASSERT_TRUE(std::equal(want, want + c.width * 4, got)) << c.name << ": row " << y;
    }
  }
}

TEST(FastPng, AFileThatCannotBeWrittenIsAnErrorNotACrash) {
  // One that cannot be opened, and one that opens but takes no bytes.
  for (const char* file : {"/nonexistent-folder/shot.png", "/dev/full"}) {
    // On Linux /dev/full opens normally and then refuses every write for lack of space. With a
    // picture this small the bytes may wait in a buffer, so the failure may show only when they
    // are flushed or the file is closed.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    std::string error;
    EXPECT_FALSE(WritePngFast(s.get(), file, error)) << file;
    EXPECT_FALSE(error.empty()) << file;
  }
}
