// Every text of the game fits its box on a 540 x 960 screen in each language: each panel, dialog
// and canvas is opened in the main game and each of its Text components (shown or not) is laid
// out as the renderer draws it. A text may shrink to fit; one that still overflows fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "game/GameComponents.h"
#include "hints/HintManager.h"
#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Text.h"
#include "platform/render/UiFrame.h"
#include "platform/sdl/DrawListRenderer.h"
#include "support/Harness.h"

using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;

namespace {

// What opens on top of the main game: every template with texts of its own.
const char* const kTemplates[] = {
    "templates/ui/MenuPanel.json",           "templates/ui/ResetPanel.json",
    "templates/ui/CreditPanel.json",         "templates/ui/HowToCanvas.json",
    "templates/ui/LoadingCanvas.json",       "templates/hints/HintMenu.json",
    "templates/ads/AdLoadingCanvas.json",    "templates/ads/FailedToGetAdCanvas.json",
    "templates/ads/NetworkErrorCanvas.json", "templates/bonus/AdForOmakeCanvas.json",
    "templates/bonus/ExplainForOmakeCanvas.json", "templates/bonus/EasyOmakeCanvas.json",
    "templates/bonus/DifficultOmakeCanvas.json",  "templates/bonus/OmakeMenu.json",
    "templates/bonus/OmakeClear.json",
};

struct Fit {
  int checked = 0;
  float smallest = 1;  // the smallest fitted size as a share of the authored size
  std::string smallestText;
};

// Lays out every Text under a canvas, active or not, as the renderer would draw it.
void CheckTexts(Harness& h, const std::string& where, Fit& fit) {
  auto& renderer = h.backend().drawer().text();
  h.world().Walk([&](GameObject* o) {
    auto* text = o->GetComponent<Text>();
    if (!text || text->key.empty()) return;
    const auto frame = UiFrameOf(*o);
    if (!frame) return;
    const auto placement = frame->Placement();
    const Vector2 ey = frame->toScreen.Linear({0, 1});
    const float scale = std::sqrt(ey.x * ey.x + ey.y * ey.y) / frame->canvasScale;
    if (scale <= 0 || placement.dst.width <= 0) return;
    const float size = static_cast<float>(text->fontSize) * frame->canvasScale;
    const auto laid = renderer.Fit(text->Shown(), size, placement.dst.width / scale, placement.dst.height / scale);
    ++fit.checked;
    EXPECT_TRUE(laid.fits) << where << ": " << o->Path() << " (" << text->key << ") overflows its box even at "
                           << laid.pixelSize << " px";
    const float share = static_cast<float>(laid.pixelSize) / std::round(size);
    if (share < fit.smallest) {
      fit.smallest = share;
      fit.smallestText = text->key;
    }
  });
}

}  // namespace

TEST(TextFit, EveryTextFitsItsBoxAt540x960InEachLanguage) {
  for (const std::string language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    Harness::Options options;
    options.assets = MOOCAFE_ASSETS_DIR;
    options.registerComponents = Scripts::RegisterGameComponents;
    options.settingsJson = R"({"language": ")" + language + R"(", "hints": {"isTestMode": true}})";
    Harness h(options);
    if (h.backend().drawer().text().fontFile().empty()) GTEST_SKIP() << "no Japanese font on this machine";
    Fit fit;
    for (const char* scene : {"Title", "Clear", "MainGame"}) {
      h.LoadScene(scene);
      h.Wait(2);
      CheckTexts(h, scene, fit);
    }
    for (const char* path : kTemplates) {
      GameObject* o = h.Instantiate(path);
      h.Wait(1);
      CheckTexts(h, path, fit);
      h.world().Destroy(o);
      h.Step();
    }
    auto* hints = Scripts::Hint::HintManager::Instance();
    ASSERT_NE(hints, nullptr);
    for (const auto& m : Scripts::Hint::kHintNameMembers) {
      if (m.value == Scripts::Hint::HintName::NoHint || m.value == Scripts::Hint::HintName::Get_Item) continue;
      for (bool answer : {false, true}) {
        if (answer)
          hints->CreateAnswerUI(m.value);
        else
          hints->CreateHintUI(m.value);
        h.Wait(1);
        CheckTexts(h, std::string(answer ? "answer " : "hint ") + std::string(m.name), fit);
        h.LoadScene("MainGame");
        h.Wait(1);
        hints = Scripts::Hint::HintManager::Instance();
      }
    }
    EXPECT_GT(fit.checked, 150);
    std::cout << language << ": " << fit.checked << " texts laid out; the smallest is drawn at "
              << std::lround(fit.smallest * 100) << "% of its size (" << fit.smallestText << ")\n";
  }
}
