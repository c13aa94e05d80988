/*
 * Checks that an SVG can be cut down to one part by rewriting its root tag, and that a picture
 * drawn in slices keeps its corners while the rest stretches. The fixture writes an SVG panel and
 * a small PNG to a temporary folder; the drawing tests build an item, render it on a new headless
 * screen and compare the pixels read back. Plain draws serve as the reference, and the pure blue
 * background shows where nothing was drawn. The pixel positions tested follow from the panel's
 * shapes and the 20 wide slices, so a change to either means working them out again.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/HeadlessBackend.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SvgCrop.h"
#include "support/LogCapture.h"

// Pictures drawn sliced: the edges keep their size and shape, the middle stretches.
namespace {
using namespace Brennik::Platform;
namespace fs = std::filesystem;

TEST(SvgCrop, TheRootShowsThePartAskedForAndTheRestStays) {
  // In the second case a pixel is two viewBox units (200 / 100), so the part at 10,20 starts at
  // -50 + 10 * 2 = -30 and 10 + 20 * 2 = 50, and its 30x40 pixels become 60x80 units. With no
  // viewBox the units are the pixels themselves.
  const struct {
    const char* name;
    std::string svg;
    Rect part;
    std::string root;  // what the root tag becomes
  } cases[] = {
      {"viewBox as the size",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="100px" height="80px" viewBox="0 0 100 80"><rect/></svg>)",
       {10, 20, 30, 40},
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="60px" height="80px" viewBox="10 20 30 40" preserveAspectRatio="none">)"},
      {"viewBox at an offset and twice the size",
       R"(<svg width="100px" height="80px" viewBox="-50, 10, 200, 160"><rect/></svg>)",
       {10, 20, 30, 40},
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="60px" height="80px" viewBox="-30 50 60 80" preserveAspectRatio="none">)"},
      {"no viewBox",
       R"(<?xml version="1.0"?><svg width="100" height="80"><rect/></svg>)",
       {0, 0, 50, 80},
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="60px" height="80px" viewBox="0 0 50 80" preserveAspectRatio="none">)"},
  };
  for (const auto& c : cases) {
    // The part is given in pixels of the 100x80 picture; the last size becomes the new width and
    // height. A 50x80 part shown at 60x80 changes its proportions, which needs preserveAspectRatio
    // none: the SVG default would keep the shape and leave margins.
    const auto cropped = CropSvg(c.svg, {100, 80}, c.part, {60, 80});
    ASSERT_TRUE(cropped) << c.name;
    EXPECT_NE(cropped->find(c.root), std::string::npos) << c.name << ": " << *cropped;
    EXPECT_NE(cropped->find("><rect/></svg>"), std::string::npos) << c.name << ": the content goes";
    // Comparing positions serves every case: both searches give npos where there is no XML
    // declaration, and both must give 0 in the last case.
    EXPECT_EQ(cropped->find("<?xml"), c.svg.find("<?xml")) << c.name << ": what comes before the root goes";
  }
  EXPECT_FALSE(CropSvg("<html></html>", {100, 80}, {0, 0, 1, 1}, {1, 1}));
  EXPECT_FALSE(CropSvg("<svg width='1'", {100, 80}, {0, 0, 1, 1}, {1, 1})) << "a root that never ends";
}

// A 100x80 panel: a dark frame 6 wide with round corners, light inside, and a red dot in its top
// left corner that would turn into an ellipse if the corner were stretched.
class SlicedDraw : public ::testing::Test {
 protected:
  static constexpr int kW = 300, kH = 200;
  void SetUp() override {
    // The process id keeps tests running at the same time in other processes out of this folder,
    // which TearDown deletes.
    dir = fs::temp_directory_path() / ("moocafe-sliced-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the panel is on disk before a
    // test draws it.
    std::ofstream(dir / "panel.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100px" height="80px" viewBox="0 0 100 80">)"
           R"(<rect x="3" y="3" width="94" height="74" rx="16" fill="#f0e0c0" stroke="#402010" stroke-width="6"/>)"
           R"(<circle cx="14" cy="14" r="5" fill="#ff0000"/></svg>)";
    SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 10, 8, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(png.get(), (dir / "green.png").string().c_str()), 0);
  }
  void TearDown() override { fs::remove_all(dir); }

  static DrawItem Panel(Rect dst, bool sliced, const std::string& sprite = "panel.svg", float rotation = 0) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = sprite;
    item.dst = dst;
    item.rotation = rotation;
    // Edges of 20 take in the whole corner: the frame's outer curve has a radius of 16 + 3 = 19,
    // and the dot reaches from 14 - 5 = 9 to 14 + 5 = 19.
    if (sliced) item.slice = {20, 20, 20, 20, 1};
    return item;
  }
  // The frame drawn on a fresh headless screen, read back whole.
  std::vector<std::array<std::uint8_t, 4>> Draw(const DrawItem& item) {
    HeadlessBackend screen{{kW, kH}, "", dir};
    DrawList list;
    list.screenWidth = kW;
    list.screenHeight = kH;
    list.viewport = {0, 0, kW, kH};
    list.background = {0, 0, 1, 1};
    list.items = {item};
    screen.Present(list);
    std::vector<std::array<std::uint8_t, 4>> pixels;
    // Row by row, the order that At counts on for its index y * kW + x.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) pixels.push_back(screen.PixelAt(x, y));
    return pixels;
  }
  static int Diff(const std::array<std::uint8_t, 4>& a, const std::array<std::uint8_t, 4>& b) {
    int d = 0;
    // The largest difference of a single channel, not the sum, so a limit of 8 holds for each
    // channel by itself.
    for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(a[k] - b[k]));
    return d;
  }
  static const std::array<std::uint8_t, 4>& At(const std::vector<std::array<std::uint8_t, 4>>& p, int x, int y) {
    return p[static_cast<std::size_t>(y * kW + x)];
  }
  fs::path dir;
};

TEST_F(SlicedDraw, AtItsOwnSizeItIsThePictureAndLargerItsCornersKeepTheirShape) {
  const auto simple = Draw(Panel({10, 10, 100, 80}, false));
  const auto sliced = Draw(Panel({10, 10, 100, 80}, true));
  int worst = 0;
  for (std::size_t i = 0; i < simple.size(); ++i) worst = std::max(worst, Diff(simple[i], sliced[i]));
  EXPECT_LE(worst, 8) << "at its own size a sliced picture is the picture";
  DrawItem flipped = Panel({10, 10, 100, 80}, true), flippedSimple = Panel({10, 10, 100, 80}, false);
  flipped.flipX = flippedSimple.flipX = true;
  const auto mirrored = Draw(flipped), mirroredSimple = Draw(flippedSimple);
  worst = 0;
  for (std::size_t i = 0; i < simple.size(); ++i) worst = std::max(worst, Diff(mirroredSimple[i], mirrored[i]));
  EXPECT_LE(worst, 8) << "mirrored";
  EXPECT_GT(At(mirrored, 10 + 100 - 14, 24)[0], 200) << "the dot goes to the other corner";

  // Twice as wide and a half higher: each corner block is the corner drawn at its own size.
  const auto wide = Draw(Panel({10, 10, 200, 120}, true));
  const auto stretched = Draw(Panel({10, 10, 200, 120}, false));
  int cornerWorst = 0, stretchedWorst = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      // Each row pairs a pixel of the wide draw with its match in the simple one. The far blocks
      // start one slice before the end: 200 - 20 = 180 against 100 - 20 = 80 across, 120 - 20 =
      // 100 against 80 - 20 = 60 down.
      const int corners[][4] = {{10 + x, 10 + y, 10 + x, 10 + y},
                                {10 + 180 + x, 10 + y, 10 + 80 + x, 10 + y},
                                {10 + x, 10 + 100 + y, 10 + x, 10 + 60 + y},
                                {10 + 180 + x, 10 + 100 + y, 10 + 80 + x, 10 + 60 + y}};
      for (const auto& c : corners) {
        cornerWorst = std::max(cornerWorst, Diff(At(wide, c[0], c[1]), At(simple, c[2], c[3])));
        stretchedWorst = std::max(stretchedWorst, Diff(At(stretched, c[0], c[1]), At(simple, c[2], c[3])));
      }
    }
  EXPECT_LE(cornerWorst, 8);
  EXPECT_GT(stretchedWorst, 64) << "the check would not see a stretched corner";
  // The frame stays 6 wide along the stretched edges, and the middle is the panel's inside.
  for (int x : {40, 110, 180}) EXPECT_EQ(At(wide, x, 12), At(simple, 50, 12)) << x;
  // Column 12 is two pixels into the left frame, and the rows lie between the corner blocks, which
  // end at 30 and start again at 110. The colour is flat there, so the match can be exact.
  for (int y : {40, 70, 100}) EXPECT_EQ(At(wide, 12, y), At(simple, 12, 40)) << y;
  EXPECT_EQ(At(wide, 110, 70), At(simple, 50, 40));
}

TEST_F(SlicedDraw, EdgesWiderThanTheRectShrinkAlikeAndNothingIsDrawnOutsideIt) {
  // Two edges of 20 need 40: the first rect is too small both ways, the second only in height, the
  // third only in width, where a single pixel is left.
  const Rect rects[] = {{20, 20, 30, 30}, {20, 20, 50, 12}, {20, 20, 1, 60}};
  for (const Rect& r : rects) {
    const auto p = Draw(Panel(r, true));
    int inside = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // The right and bottom bounds are exclusive, so the rect 1 wide owns column 20 alone.
        const bool in = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
        const bool blue = At(p, x, y) == std::array<std::uint8_t, 4>{0, 0, 255, 255};
        if (in) {
          inside += blue ? 0 : 1;
        } else {
          EXPECT_TRUE(blue) << "outside at " << x << "," << y << " of " << r.width << "x" << r.height;
        }
      }
    EXPECT_GT(inside, 0) << r.width << "x" << r.height;
  }
}

TEST_F(SlicedDraw, TurnedItLeavesNoGapBetweenItsParts) {
  const auto p = Draw(Panel({100, 50, 120, 100}, true, "panel.svg", 90));
  // Turned about its centre (160, 100): it covers x 110..210, y 40..160. Well inside it, nothing of
  // the background shows through.
  int gaps = 0;
  // The area stays 10 pixels clear of the turned panel's sides. A gap is strong blue with little
  // red, which no panel colour has: the inside has red 240 and blue 192, the frame blue 16.
  for (int y = 50; y < 150; ++y)
    for (int x = 120; x < 200; ++x)
      if (At(p, x, y)[2] > 200 && At(p, x, y)[0] < 100) ++gaps;
  EXPECT_EQ(gaps, 0);
}

TEST_F(SlicedDraw, APictureThatIsNotAnSvgIsDrawnStretchedWithAnError) {
  Brennik::Testing::LogCapture log;
  const auto sliced = Draw(Panel({10, 10, 40, 30}, true, "green.png"));
  EXPECT_EQ(sliced, Draw(Panel({10, 10, 40, 30}, false, "green.png")));
  // The count covers both draws, so the plain one must not report the error too.
  EXPECT_EQ(log.Count("cannot draw picture green.png sliced"), 1);
}

}  // namespace
