/*
 * Renders small worlds through the headless backend and checks pixels read back from the frame.
 * Pictures supplies a throwaway asset folder, Scene builds a world with a camera and a canvas over
 * it, BuildDrawList turns that world into a draw list, and the backend draws the list. World
 * positions count units upward from the screen centre, whereas PixelAt counts pixels down from the
 * top left, so expected positions are converted from one to the other. Tests that judge the text
 * itself are skipped where no font is found.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScreenshotWriter.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/sdl/DrawListRenderer.h"
#include "support/LogCapture.h"

using namespace Brennik::Platform;
using Rgba = std::array<std::uint8_t, 4>;

namespace {

// A folder of pictures for one test, removed after it.
class Pictures {
 public:
  // Has to run inside a test, since current_test_info() is null elsewhere; the test's name in the
  // path keeps the tests of one run apart.
  Pictures() {
    root_ = std::filesystem::temp_directory_path() /
            ("moocafe-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "sprites");
  }
  ~Pictures() { std::filesystem::remove_all(root_); }
  // The folder in path must exist already: the constructor makes only the root and sprites, and an
  // ofstream that cannot open drops the content without an exception.
  void Write(const std::string& path, const std::string& content) const {
    std::ofstream(root_ / path, std::ios::binary) << content;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// A blue block of 200 x 100 with a white right half, so a flip or turn shows.
const char* kBlock =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
    R"(<rect width="100" height="100" fill="#0000ff"/><rect x="100" width="100" height="100" fill="#ffffff"/></svg>)";

// Compares red, green and blue only; the alpha in want is ignored. The tolerance of 12 out of 255
// leaves room for rounding and blending, such as 127 or 128 for one half.
void Near(const Rgba& got, const Rgba& want, int tolerance = 12) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i;
}

struct Scene {
  World world;
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;

  // Sets the screen size and the asset root before anything is spawned, because Sprite loads
  // through that root. The green background makes uncovered pixels easy to tell from the blue,
  // white and red that tests draw.
  explicit Scene(const std::filesystem::path& assets, Vector2Int screen = {540, 960}) {
    auto& s = world.Service<Screen>();
    s.width = screen.x;
    s.height = screen.y;
    world.Service<Assets>().SetRoot(assets);
    auto* cam = world.Spawn("Main Camera");
    camera = cam->AddComponent<Camera>();
    // The size is half the visible height in units: 960 / (2 * 4.8) = 100.
    camera->orthographicSize = 4.8f;  // 100 pixels a unit on a 960-pixel-high screen
    camera->backgroundColor = {0, 1, 0, 1};
    canvas = world.Spawn("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
  }
  GameObject* Sprite(const std::string& path, Vector3 position) {
    auto* o = world.Spawn("Sprite");
    o->transform()->localPosition = position;
    o->AddComponent<SpriteRenderer>()->sprite = world.Service<Assets>().LoadSprite(path);
    return o;
  }
  // Both anchors are the same point, so size is the full size, and position runs from that point
  // to the centre of the rect, in pixels with y upward.
  RectTransform* Ui(const std::string& name, Vector2 anchor, Vector2 size, Vector2 position = {}) {
    auto* o = world.Spawn(name, canvas, true);
    // The cast is valid because Spawn was given true, which makes the transform a RectTransform.
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return rt;
  }
};

}  // namespace

TEST(HeadlessRender, SpriteFillAndBackgroundLandWhereTheLayoutSays) {
  Pictures pictures;
  pictures.Write("sprites/block.svg", kBlock);
  Scene scene(pictures.root());
  // The centre is (270 + 1 * 100, 480 - 2 * 100) = (370, 280), so the block covers x 270..470 and
  // y 230..330.
  scene.Sprite("sprites/block.svg", {1, 2, 0});                // centre at (370, 280) on screen, 200 x 100
  // Counted from the bottom, 40 plus or minus 25 is 15..65, and 960 minus these gives rows
  // 895..945.
  auto* fill = scene.Ui("Fill", {0, 0}, {100, 50}, {60, 40});  // bottom left corner, in pixels
  fill->gameObject()->AddComponent<Image>()->color = {1, 0, 0, 1};

  HeadlessBackend backend({540, 960});
  backend.Present(BuildDrawList(scene.world));
  Near(backend.PixelAt(5, 5), {0, 255, 0, 255});          // camera background
  Near(backend.PixelAt(300, 280), {0, 0, 255, 255});      // left half of the block
  Near(backend.PixelAt(440, 280), {255, 255, 255, 255});  // right half
  Near(backend.PixelAt(370, 225), {0, 255, 0, 255});      // just above it
  Near(backend.PixelAt(60, 920), {255, 0, 0, 255});       // the fill: x 10..110, y 895..945
  Near(backend.PixelAt(120, 920), {0, 255, 0, 255});
}

TEST(HeadlessRender, LetterboxOutsideTheViewportAndWorldClippedToIt) {
  Pictures pictures;
  pictures.Write("sprites/block.svg", kBlock);
  Scene scene(pictures.root());
  scene.camera->rect = {0, 0.25f, 1, 0.5f};  // rows 240..720 on screen
  // The viewport shows 9.6 units in 480 rows. The block is 2 units wide, so 2 * 2 * 50 = 200
  // pixels, and 1 * 30 * 50 = 1500 pixels high, more than the whole screen: only clipping keeps
  // the bars black.
  auto* big = scene.Sprite("sprites/block.svg", {0, 0, 0});
  // The viewport is half as high, so 50 pixels a unit: 200 wide (x 170..370), far taller than it.
  big->transform()->localScale = {2, 30, 1};
  HeadlessBackend backend({540, 960});
  backend.Present(BuildDrawList(scene.world));
  Near(backend.PixelAt(270, 100), {0, 0, 0, 255});  // bar above: the sprite does not spill into it
  Near(backend.PixelAt(270, 900), {0, 0, 0, 255});
  Near(backend.PixelAt(200, 480), {0, 0, 255, 255});
  Near(backend.PixelAt(160, 480), {0, 255, 0, 255});  // beside it, the camera's background
}

TEST(HeadlessRender, TintGroupAlphaFlipAndTurn) {
  Pictures pictures;
  pictures.Write("sprites/block.svg", kBlock);
  Scene scene(pictures.root());
  auto* flipped = scene.Sprite("sprites/block.svg", {0, 3, 0});  // centre (270, 180)
  flipped->transform()->localScale = {-1, 1, 1};
  auto* turned = scene.Sprite("sprites/block.svg", {0, 0, 0});   // centre (270, 480)
  turned->transform()->localEulerAngles = {0, 0, 90};            // counter-clockwise: the white half goes up
  auto* tinted = scene.Sprite("sprites/block.svg", {0, -3, 0});  // centre (270, 780)
  tinted->GetComponent<SpriteRenderer>()->color = {1, 0, 0, 1};

  // The panel covers the whole screen and draws nothing itself; its alpha reaches the veil, its
  // child.
  auto* panel = scene.Ui("Panel", {0.5f, 0.5f}, {540, 960});
  panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* veil = scene.world.Spawn("Veil", panel->gameObject(), true);
  auto* vr = static_cast<RectTransform*>(veil->transform());
  vr->anchorMin = {0, 0};
  vr->anchorMax = {0, 0};
  vr->sizeDelta = {100, 100};
  vr->anchoredPosition = {50, 50};  // x 0..100, y 860..960
  veil->AddComponent<Image>()->color = {0, 0, 0, 1};

  HeadlessBackend backend({540, 960});
  backend.Present(BuildDrawList(scene.world));
  Near(backend.PixelAt(220, 180), {255, 255, 255, 255});  // flipped: white on the left
  Near(backend.PixelAt(320, 180), {0, 0, 255, 255});
  Near(backend.PixelAt(270, 430), {255, 255, 255, 255});  // turned: white above the centre
  Near(backend.PixelAt(270, 530), {0, 0, 255, 255});
  // Standing upright the block covers x 220..320, so 330 is background.
  Near(backend.PixelAt(330, 480), {0, 255, 0, 255});  // 100 wide once turned
  Near(backend.PixelAt(220, 780), {0, 0, 0, 255});    // blue times red is black
  Near(backend.PixelAt(320, 780), {255, 0, 0, 255});  // white times red is red
  // Green is 0.5 * 0 + 0.5 * 255, about 128.
  Near(backend.PixelAt(50, 910), {0, 128, 0, 255});   // black at half over green
}

TEST(HeadlessRender, JapaneseTextIsDrawnInsideItsRectInItsColour) {
  Pictures pictures;
  Scene scene(pictures.root());
  auto* label = scene.Ui("Label", {0.5f, 0.5f}, {400, 200});  // x 70..470, y 380..580
  auto* text = label->gameObject()->AddComponent<Text>();
  text->text = "カフェからの脱出。ミルクとコーヒーを探してください";
  text->fontSize = 40;
  text->color = {1, 0, 0, 1};

  HeadlessBackend backend({540, 960});
  if (backend.drawer().text().fontFile().empty()) GTEST_SKIP() << "no Japanese font on this machine";
  backend.Present(BuildDrawList(scene.world));
  int red = 0, outside = 0;
  // The scan takes the full screen width and 80 rows above and below the rect, so ink that spills
  // out is counted. It samples every second pixel both ways, so 300 hits stand for about 1200
  // pixels.
  for (int y = 300; y < 660; y += 2)
    for (int x = 0; x < 540; x += 2) {
      const Rgba p = backend.PixelAt(x, y);
      // Ink is strong red with little green, which shuts out the green background and the faint
      // edges of glyphs that blend into it.
      const bool ink = p[0] > 150 && p[1] < 100;
      if (!ink) continue;
      const bool inside = x >= 70 && x < 470 && y >= 380 && y < 580;
      (inside ? red : outside)++;
    }
  EXPECT_GT(red, 300) << "the text left no red ink";
  EXPECT_EQ(outside, 0) << "ink outside the text's rect";
  // The text is wider than the rect, so it wraps: ink on at least two lines.
  auto lines = backend.drawer().text().Lines(text->text, 40, 400);
  EXPECT_GE(lines.size(), 2u);
}

// Only the latest sizes of the font stay open: a wrapped text drawn again after texts of other
// sizes have closed its face, and one laid out anew at a size opened again, land as they did.
TEST(HeadlessRender, TextsAtSizesWhoseFaceWasClosedAreDrawnAsBefore) {
  Pictures pictures;
  Scene scene(pictures.root());
  auto* label = scene.Ui("Label", {0.5f, 0.5f}, {400, 300});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->text = "カフェからの脱出。ミルクとコーヒーを探してください";
  text->fontSize = 40;
  text->color = {1, 0, 0, 1};
  HeadlessBackend backend({540, 960});
  if (backend.drawer().text().fontFile().empty()) GTEST_SKIP() << "no Japanese font on this machine";
  // Draws the scene as it is now and returns rows 300..659 at full width; the rect spans y
  // 330..630, so the whole text and a margin around it are compared.
  auto screen = [&] {
    backend.Present(BuildDrawList(scene.world));
    std::vector<Rgba> pixels;
    for (int y = 300; y < 660; ++y)
      for (int x = 0; x < 540; ++x) pixels.push_back(backend.PixelAt(x, y));
    return pixels;
  };
  const auto first = screen();
  const auto lines = backend.drawer().text().Lines(text->text, 40, 400);
  ASSERT_GE(lines.size(), 2u);  // the line height shows
  // Four other sizes are drawn in between so that the face for size 40 has been closed when it is
  // needed again.
  for (float size : {22.0f, 31.0f, 47.0f, 58.0f}) {
    text->fontSize = size;
    screen();
  }
  text->fontSize = 40;
  EXPECT_TRUE(screen() == first) << "drawn again from kept lines";
  // This backend has opened no other sizes, so its lines are the reference. Width 300 differs from
  // the 400 laid out so far, so lines kept from before cannot answer.
  HeadlessBackend fresh({540, 960});
  EXPECT_EQ(backend.drawer().text().Lines(text->text, 40, 300), fresh.drawer().text().Lines(text->text, 40, 300))
      << "laid out anew with a face opened again";
}

TEST(HeadlessRender, ScreenshotIsAPngOfTheLastFrame) {
  Pictures pictures;
  pictures.Write("sprites/block.svg", kBlock);
  Scene scene(pictures.root());
  scene.Sprite("sprites/block.svg", {0, 0, 0});
  auto* label = scene.Ui("Label", {0.5f, 0.2f}, {500, 120});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->text = "モーモーカフェ";
  text->fontSize = 60;
  HeadlessBackend backend({540, 960});
  backend.Present(BuildDrawList(scene.world));
  // Nothing has made the shots folder, so the save has to create it.
  const auto file = pictures.root() / "shots" / "frame.png";
  ASSERT_TRUE(backend.SaveScreenshot(file));
  SurfacePtr png(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  // The file holds the frame itself: the same pixels as the screen.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_TRUE(rgba);
  for (auto [x, y] : {std::pair{5, 5}, std::pair{220, 480}, std::pair{320, 480}}) {
    Uint32 v = 0;
    // Rows may be padded, so the offset goes by pitch and not by width * 4; the copy avoids
    // reading a Uint32 through a byte pointer.
    SDL_memcpy(&v, static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
    Rgba p{};
    SDL_GetRGBA(v, rgba->format, &p[0], &p[1], &p[2], &p[3]);
    // Exact equality, without the tolerance of Near, because PNG loses nothing.
    EXPECT_EQ(p, backend.PixelAt(x, y)) << x << "," << y;
  }
  Near(backend.PixelAt(220, 480), {0, 0, 255, 255});
}

TEST(HeadlessRender, ATakenFrameKeepsItsPixelsWhileTheScreenDrawsOnAndIsWrittenAsTaken) {
  Pictures pictures;
  pictures.Write("sprites/block.svg", kBlock);
  Scene scene(pictures.root());
  scene.Sprite("sprites/block.svg", {0, 0, 0});
  HeadlessBackend backend({540, 960});
  backend.Present(BuildDrawList(scene.world));
  // Background, blue half and white half of a block that covers x 170..370, y 430..530.
  const std::vector<std::pair<int, int>> points = {{5, 5}, {220, 480}, {320, 480}};
  std::vector<Rgba> first;
  for (auto [x, y] : points) first.push_back(backend.PixelAt(x, y));
  ScreenshotWriter writer;
  auto taken = backend.TakeFrame();
  ASSERT_TRUE(taken);
  writer.Write(pictures.root() / "first.png", taken, 7);
  // The next frames are drawn while the writer may still be encoding the first.
  struct Next {
    Color background;
    Rgba pixel;
    const char* file;
  };
  for (const Next& next :
       {Next{{1, 0, 0, 1}, {255, 0, 0, 255}, "red.png"}, Next{{0, 0, 0, 1}, {0, 0, 0, 255}, "black.png"}}) {
    // A new background repaints (5, 5), so a taken frame that shared its memory with the screen
    // would lose its first colour there.
    scene.camera->backgroundColor = next.background;
    backend.Present(BuildDrawList(scene.world));
    Near(backend.PixelAt(5, 5), next.pixel);
    writer.Write(pictures.root() / next.file, backend.TakeFrame(), 8);
  }
  // The files are opened only after Finish, since until then encoding may still be under way.
  EXPECT_TRUE(writer.Finish().empty());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto [x, y] = points[i];
    // The frame holds four bytes a pixel in the order red, green, blue, alpha, and pitch() is the
    // length of a row in bytes.
    const std::uint8_t* p = taken->pixels.data() + y * taken->pitch() + x * 4;
    EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), first[i]) << x << "," << y;
  }
  for (const auto& [file, corner] : {std::pair{"first.png", first[0]}, std::pair{"red.png", Rgba{255, 0, 0, 255}},
                                     std::pair{"black.png", Rgba{0, 0, 0, 255}}}) {
    SurfacePtr png(IMG_Load((pictures.root() / file).string().c_str()));
    ASSERT_TRUE(png) << file;
    // RGBA32 names a byte order that is the same on every machine, so the bytes can be read one by
    // one below.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + 5 * rgba->pitch + 5 * 4;
    Near(Rgba{p[0], p[1], p[2], p[3]}, corner);
  }

  // A write that fails names its file and keeps the caller's tag; the next Finish starts afresh.
  writer.Write(pictures.root() / "no-such-folder" / "x.png", backend.TakeFrame(), 9);
  // Finish hands over the failures and forgets them, which is why HasFailure is false right after.
  const auto failures = writer.Finish();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].file, pictures.root() / "no-such-folder" / "x.png");
  EXPECT_EQ(failures[0].tag, 9);
  EXPECT_FALSE(failures[0].error.empty());
  EXPECT_FALSE(writer.HasFailure());
  EXPECT_TRUE(writer.Finish().empty());
}

TEST(HeadlessRender, MissingPictureIsReportedOnceByName) {
  Pictures pictures;
  pictures.Write("sprites/block.svg", kBlock);
  Scene scene(pictures.root());
  scene.Sprite("sprites/block.svg", {0, 0, 0});
  std::filesystem::remove(pictures.root() / "sprites/block.svg");  // gone after loading
  Brennik::Testing::LogCapture log;
  // Made after the file is gone, so it cannot hold the picture from earlier; log is already
  // listening when the first draw reports it.
  HeadlessBackend backend({540, 960});
  for (int i = 0; i < 3; ++i) {
    backend.Present(BuildDrawList(scene.world));
    backend.PixelAt(0, 0);
  }
  EXPECT_EQ(log.Count("sprites/block.svg"), 1);
  Near(backend.PixelAt(270, 480), {0, 255, 0, 255});  // nothing drawn in its place
}

// Texts too long for their box are drawn smaller until they fit, never outside it and, in
// English, never with a word cut in two; a text that fits keeps its size.
TEST(HeadlessRender, TextsThatDoNotFitShrinkInsideTheirBox) {
  struct Case {
    const char* name;
    std::string text;
    Vector2 box;
    bool shrinks;
  };
  const Case cases[] = {
      {"short English fits as it is", "Back to title", {400, 100}, false},
      {"long English shrinks",
       "Tap the cup handles until they face the way the photo shows, then look inside.",
       {400, 120},
       true},
      {"a word wider than the box shrinks instead of breaking", "Congratulations!", {150, 100}, true},
      {"long Japanese shrinks",
       "カウンターの下の板はネジでとめられているみたい。ドライバーを選んでタップしよう。",
       {300, 90},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pictures pictures;
    Scene scene(pictures.root());
    auto* label = scene.Ui("Label", {0.5f, 0.5f}, c.box);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = c.text;
    text->fontSize = 40;
    text->color = {1, 0, 0, 1};
    HeadlessBackend backend({540, 960});
    if (backend.drawer().text().fontFile().empty()) GTEST_SKIP() << "no Japanese font on this machine";

    // Asks for the fit directly, with the same size and box as the label, so a wrong size and
    // stray ink fail separately.
    const auto fit = backend.drawer().text().Fit(c.text, 40, c.box.x, c.box.y);
    EXPECT_TRUE(fit.fits);
    EXPECT_EQ(fit.pixelSize < 40, c.shrinks) << fit.pixelSize;
    // Picks the English texts: they have spaces or, like the 16-byte "Congratulations!", are
    // short. The Japanese one has no space and takes three bytes a character, so it is well over
    // 20.
    if (c.text.find(' ') != std::string::npos || c.text.size() < 20) {
      std::string joined;
      // Lines broken at spaces give the text back when joined with one space; a word split in two
      // would gain a space and differ.
      for (const auto& line : fit.lines) joined += (joined.empty() ? "" : " ") + line;
      EXPECT_EQ(joined, c.text) << "a word was cut";
    }

    backend.Present(BuildDrawList(scene.world));
    // Edges of the box on screen: 400 x 120 covers x 70..470 and y 420..540. The count below
    // allows one more pixel on each side.
    const float left = 270 - c.box.x / 2, right = 270 + c.box.x / 2, top = 480 - c.box.y / 2,
                bottom = 480 + c.box.y / 2;
    int inside = 0, outside = 0;
    for (int y = 0; y < 960; y += 2)
      for (int x = 0; x < 540; x += 2) {
        const Rgba p = backend.PixelAt(x, y);
        if (p[0] < 150 || p[1] > 100) continue;
        (x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1 ? inside : outside)++;
      }
    EXPECT_GT(inside, 50) << "no ink";
    EXPECT_EQ(outside, 0) << "ink outside the box";
  }
}
