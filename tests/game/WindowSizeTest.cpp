/*
 * Loads the real Title and MainGame scenes headless and measures where named objects land on
 * windows of several shapes. Each name becomes a screen rectangle, which is then tested for lying
 * inside the window or for overlapping an advert strip. One test resizes a single running game, so
 * each size starts from the layout left by the one before; the other builds a new game per size
 * with both banners on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Layout.h"
#include "support/Harness.h"

// The real title at window sizes other than the one it is drawn for, and after the window changes.
using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;

namespace {

// A missing object, or one without a screen rectangle, gives an empty Rect, which Inside() rejects
// by its width test.
Rect ScreenRectOf(Harness& h, const std::string& name) {
  GameObject* o = h.world().Find(name, true);
  if (!o) return {};
  auto r = Layout::ScreenRect(*static_cast<RectTransform*>(o->transform()));
  return r ? *r : Rect{};
}

bool Inside(const Rect& r, Vector2Int screen) {
  return r.width > 0 && r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.x + 0.5f &&
         r.y + r.height <= screen.y + 0.5f;
}

// Strictly overlapping: rects that only touch do not cover each other.
bool Overlap(const Rect& a, const Rect& b) {
  // Shared edges may round differently, so half a pixel is forgiven: if a ends at 100 and b starts
  // at 99.6, then 99.6 + 0.5 is not below 100 and they do not overlap.
  const float eps = 0.5f;
  return a.x + eps < b.x + b.width && b.x + eps < a.x + a.width && a.y + eps < b.y + b.height &&
         b.y + eps < a.y + a.height;
}

}  // namespace

TEST(WindowSize, TheTitleStaysOnScreenAndInProportionAfterTheWindowChanges) {
  Harness::Options options;
  options.assets = MOOCAFE_ASSETS_DIR;
  options.registerComponents = Scripts::RegisterGameComponents;
  Harness h(options);
  h.LoadScene("Title");
  h.Wait(0.5);
  for (Vector2Int size : {Vector2Int{800, 600}, Vector2Int{600, 600}, Vector2Int{1080, 2340}, Vector2Int{540, 960}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    h.backend().SetScreenSize(size);
    h.Step(2);
    for (const char* button : {"StartGameButton", "OmakeButton"})
      EXPECT_TRUE(Inside(ScreenRectOf(h, button), size)) << button;
    const Rect bg = ScreenRectOf(h, "TitleBackground");
    EXPECT_NEAR(bg.width / bg.height, 1080.0f / 1920.0f, 0.01f) << bg.width << "x" << bg.height;
  }
}

TEST(WindowSize, BannersNeverCoverTheGamesButtons) {
  for (Vector2Int size : {Vector2Int{800, 600}, Vector2Int{600, 600}, Vector2Int{540, 960}, Vector2Int{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Harness::Options options;
    options.assets = MOOCAFE_ASSETS_DIR;
    options.registerComponents = Scripts::RegisterGameComponents;
    options.screen = size;
    options.settingsJson = R"({"ads": {"doUseTopBanner": true, "doUseBottomBanner": true}})";
    Harness h(options);
    h.LoadScene("MainGame");
    h.Wait(1);
    ASSERT_TRUE(h.WaitInput(5));
    std::vector<Rect> strips;
    for (const char* banner : {"AdBannerTop/AdBannerStrip", "AdBannerBottom/AdBannerStrip"}) {
      strips.push_back(ScreenRectOf(h, banner));
      // A strip that is not shown has an empty rect, which would overlap nothing and let the
      // button checks below pass without testing anything.
      EXPECT_GT(strips.back().height, 0) << banner << " is shown";
    }
    for (const char* button : {"OpenMenuButton", "OpenHintMenuButton", "HelpButton", "ItemPanel"}) {
      const Rect b = ScreenRectOf(h, button);
      for (const Rect& s : strips) EXPECT_FALSE(Overlap(b, s)) << button;
    }
    ASSERT_TRUE(h.Tap("OpenMenuButton"));
    ASSERT_TRUE(h.WaitInput(2));
    EXPECT_NE(h.Find("MenuPanel"), nullptr) << "the menu opens";
  }
}
