/*
 * Packs surfaces, unpacks them again and expects the same pixels, both in one go and a few rows at
 * a time. Filled makes a surface from a function of x and y, and PixelsOf reads one back as a
 * plain list without row padding, so surfaces with different pitches can be compared. The other
 * tests cover padded and 24-bit sources, and a target buffer that is too small.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/PackedPixels.h"

// Rasters kept packed between draws: they must come back pixel for pixel, whatever their content
// and layout, and never write past the pixels when the words are damaged.
namespace {
using namespace Brennik::Platform;

// The function gives whole 32-bit words, so which channel a byte of the word belongs to depends on
// the machine's byte order.
SurfacePtr Filled(int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch)[x] = pixel(x, y);
  return s;
}

// Reads four bytes a pixel, so it suits 32-bit surfaces only.
std::vector<std::uint32_t> PixelsOf(const SDL_Surface& s) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s.pixels) + y * s.pitch);
    out.insert(out.end(), row, row + s.w);
  }
  return out;
}

TEST(PackedPixels, PixelsComeBackExactlyAndFlatPicturesTakeLittle) {
  struct Case {
    const char* what;
    int w, h;
    std::function<std::uint32_t(int, int)> pixel;
    bool small;   // packs to under a tenth of its pixels
    bool opaque;  // every pixel's alpha is full (RGBA32 keeps it in the top byte here)
  };
  // Depends on the position alone, so calling it again for the same pixel gives the same value;
  // the cases with repeated rows rely on this. The unsigned products simply wrap.
  auto noise = [](int x, int y) { return static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u); };
  // With 31 columns in steps of two, a row's last pixel has the colour of the next row's first
  // two, so a run of three crosses the row's end. In "pairs of rows", (y + 1) / 2 gives 0, 1, 1,
  // 2, 2, so row 2 repeats row 1, which lies in the band before it. The two "opaque but one" cases
  // hide a single lower alpha in the last row or in one short run, and either must make the whole
  // picture not opaque.
  const Case cases[] = {
      {"transparent", 300, 200, [](int, int) { return 0u; }, true, false},
      {"flat halves", 300, 200, [](int x, int) { return x < 150 ? 0xFF2040A0u : 0x80FFFFFFu; }, true, false},
      {"edges of two and three", 31, 7, [](int x, int y) { return (x / 2 + y) % 2 ? 0xFFu : 0xFF00u; }, false, false},
      {"noise", 97, 13, noise, false, false},
      {"a run up to the row's end", 5, 3, [](int x, int) { return x < 2 ? 1u : 7u; }, false, false},
      {"one pixel", 1, 1, [](int, int) { return 0xDEADBEEFu; }, false, false},
      {"opaque noise and runs", 40, 9, [&](int x, int y) { return 0xFF000000u | (x < 20 ? 0x123456u : noise(x, y)); },
       false, true},
      {"opaque but one pixel among literals", 40, 9,
       [&](int x, int y) { return x == 33 && y == 8 ? 0xFE000000u : 0xFF000000u | noise(x, y); }, false, false},
      {"opaque but one run", 40, 9, [](int x, int y) { return y == 4 && x > 30 ? 0x7FFFFFFFu : 0xFF102030u; }, true,
       false},
      {"every row as the one above", 97, 40, [&](int x, int) { return noise(x, 0); }, true, false},
      // Rows 1 and 2, 3 and 4, ... alike: a repeat across the bands of two rows below.
      {"pairs of rows across bands", 97, 13, [&](int x, int y) { return noise(x, (y + 1) / 2); }, false, false},
      {"opaque rows repeating in part", 40, 9,
       [&](int x, int y) { return 0xFF000000u | (x % 7 < 4 ? noise(x, 0) : noise(x, y)); }, false, true},
  };
  for (const Case& c : cases) {
    SurfacePtr s = Filled(c.w, c.h, c.pixel);
    const PackedPixels p = PackedPixels::Pack(*s);
    ASSERT_FALSE(p.empty()) << c.what;
    EXPECT_EQ(p.width(), c.w);
    EXPECT_EQ(p.height(), c.h);
    EXPECT_EQ(p.format(), s->format->format) << c.what;
    EXPECT_EQ(p.opaque(), c.opaque) << c.what;
    // A flat picture of 300 by 200 has 240000 bytes of pixels and must pack into fewer than 24000.
    // The noise cases are not held to this.
    if (c.small) {
      EXPECT_LT(p.bytes() * 10, p.pixelBytes()) << c.what;
    }
    SurfacePtr back = p.Unpack();
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(PixelsOf(*back), PixelsOf(*s)) << c.what;
    // Band by band, as a texture is filled, with bands that do not divide the height.
    std::vector<std::uint32_t> bands(static_cast<std::size_t>(c.w) * c.h), band(static_cast<std::size_t>(c.w) * 2);
    // Rows keeps its place between calls, so each Next carries on where the last one stopped.
    PackedPixels::Rows rows(p);
    int y = 0;
    // Next returns how many rows it wrote, and 0 at the end. A picture 13 rows high gives six
    // bands of two and one of one, which is why the copy uses n and not 2.
    for (int n; (n = rows.Next(band.data(), 2)) > 0; y += n)
      std::memcpy(bands.data() + static_cast<std::size_t>(y) * c.w, band.data(), sizeof(std::uint32_t) * n * c.w);
    EXPECT_EQ(y, c.h) << c.what;
    EXPECT_EQ(bands, PixelsOf(*s)) << c.what;
  }
}

TEST(PackedPixels, ASurfaceWithPaddedRowsOrFewerBytesPerPixelIsPackedAsItsPixels) {
  // Rows with padding at their ends: a surface over a buffer wider than its pixels.
  std::vector<std::uint32_t> wide(8 * 4, 0x11111111u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) wide[y * 8 + x] = static_cast<std::uint32_t>(x == y ? 0xFF0000FFu : 0u);
  // The surface borrows the buffer without copying it, so the vector has to outlive it. Each row
  // is 5 pixels followed by 3 of filler, in a pitch of 32 bytes.
  SurfacePtr padded(SDL_CreateRGBSurfaceWithFormatFrom(wide.data(), 5, 4, 32, 8 * 4, SDL_PIXELFORMAT_RGBA32));
  const PackedPixels p = PackedPixels::Pack(*padded);
  SurfacePtr back = p.Unpack();
  ASSERT_TRUE(back);
  EXPECT_EQ(PixelsOf(*back), PixelsOf(*padded));

  SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
  const PackedPixels q = PackedPixels::Pack(*rgb);
  ASSERT_FALSE(q.empty());
  EXPECT_TRUE(q.opaque()) << "a picture without alpha";
  SurfacePtr colour = q.Unpack();
  ASSERT_TRUE(colour);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // Index 17 is the last of the 6 * 3 pixels. The source has no alpha, so it must come back as
  // 255.
  SDL_GetRGBA(PixelsOf(*colour)[17], colour->format, &r, &g, &b, &a);
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{10, 20, 30, 255}));
}

TEST(PackedPixels, UnpackingNeverWritesPastTheBufferItIsGiven) {
  SurfacePtr s = Filled(10, 10, [](int x, int) { return x < 5 ? 1u : 2u; });
  const PackedPixels p = PackedPixels::Pack(*s);
  // One short of the 100 pixels that were packed; the size is counted in pixels, not bytes.
  std::vector<std::uint32_t> tooSmall(99, 0xABABABABu);
  EXPECT_FALSE(p.UnpackTo(tooSmall.data(), tooSmall.size()));
  // The call is refused as a whole: not even the 99 pixels that would fit are written.
  EXPECT_EQ(tooSmall, std::vector<std::uint32_t>(99, 0xABABABABu));
  EXPECT_FALSE(PackedPixels().UnpackTo(tooSmall.data(), tooSmall.size())) << "nothing packed";
  // An empty object gives a null surface, not one of zero size.
  EXPECT_EQ(PackedPixels().Unpack(), nullptr);
}

}  // namespace
