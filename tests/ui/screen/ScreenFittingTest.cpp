/*
 * Checks how camera viewport, canvas scaling and label text are set when their objects are
 * created, and how the first two follow a changed screen. Screen size and safe area are set on the
 * headless backend and reach the components when a frame is stepped. Objects that need fields set
 * before the creation step are built with CreateGameObject and completed with FinishConstruction,
 * while the others are fitted as soon as the component is added.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"
#include "platform/render/Text.h"
#include "support/Harness.h"
#include "ui/screen/CameraInit.h"
#include "ui/screen/CanvasInit.h"
#include "ui/screen/TextSetter.h"

using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;
using Scripts::UI::Screen::CameraInit;
using Scripts::UI::Screen::CanvasInit;
using Scripts::UI::Screen::TextSetter;

namespace {

Harness::Options OnScreen(Vector2Int size) {
  Harness::Options o;
  o.screen = size;
  return o;
}

// The Camera is added first because CameraInit fits the camera on its own object as soon as it is
// added.
Camera* SpawnCamera(Harness& h) {
  GameObject* o = h.world().Spawn("Main Camera");
  auto* camera = o->AddComponent<Camera>();
  o->AddComponent<CameraInit>();
  return camera;
}

// The expected values are rounded fractions such as 16 / 19.5, so they are compared with a small
// tolerance.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.width, want.width, 1e-4);
  EXPECT_NEAR(got.height, want.height, 1e-4);
}

// The viewport is given in fractions of the screen, from 0 to 1, not in pixels.
struct FitCase {
  Vector2Int screen;
  Rect viewport;
};

// The bars take what the target shape leaves over, split evenly. For 1536 x 2048 the screen ratio
// is 0.75 and the target 0.5625, so the width is 0.5625 / 0.75 = 0.75 and x is (1 - 0.75) / 2 =
// 0.125.
TEST(CameraInit, FitsTheLargest9To16ViewportWhenCreated) {
  const FitCase cases[] = {
      {{1080, 1920}, {0, 0, 1, 1}},                                // exactly 9:16
      {{1080, 2340}, {0, (1 - 16 / 19.5f) / 2, 1, 16 / 19.5f}},    // 9:19.5, bars above and below
      {{1536, 2048}, {0.125f, 0, 0.75f, 1}},                       // 3:4, bars at the sides
      {{1920, 1080}, {(1 - 0.31640625f) / 2, 0, 0.31640625f, 1}},  // landscape
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    Harness h(OnScreen(c.screen));
    ExpectRect(SpawnCamera(h)->rect, c.viewport);  // no frame needed: fitted on creation
  }
}

TEST(CameraInit, RefitsInTheFrameAfterTheScreenChanges) {
  Harness h(OnScreen({1080, 1920}));
  Camera* camera = SpawnCamera(h);
  h.Step();
  EXPECT_EQ(camera->GetComponent<CameraInit>()->lastScreenSize, (Vector2Int{1080, 1920}));
  h.backend().SetScreenSize({1536, 2048});
  h.Step();
  ExpectRect(camera->rect, {0.125f, 0, 0.75f, 1});
  // Going from side bars to bars above and below means that all four values must be written again,
  // not just the pair that shrinks.
  h.backend().SetScreenSize({1080, 2340});
  h.Step();
  ExpectRect(camera->rect, {0, (1 - 16 / 19.5f) / 2, 1, 16 / 19.5f});
  EXPECT_EQ(camera->GetComponent<CameraInit>()->lastScreenSize, (Vector2Int{1080, 2340}));
}

TEST(CameraInit, AnotherTargetAspectIsHonoured) {
  Harness h(OnScreen({1000, 1000}));
  GameObject* o = h.world().CreateGameObject("Camera");
  auto* camera = o->AddComponent<Camera>();
  auto* init = o->AddComponent<CameraInit>();
  // Set before the creation step, which does the fitting. On a square screen a 1:2 shape takes
  // half the width, so x is 0.25.
  init->x_aspect = 1;
  init->y_aspect = 2;
  h.world().FinishConstruction(o);
  ExpectRect(camera->rect, {0.25f, 0, 0.5f, 1});
}

TEST(CameraInit, AScreenWithoutPixelsKeepsTheLastViewport) {
  Harness h(OnScreen({1536, 2048}));
  Camera* camera = SpawnCamera(h);
  h.Step();
  // A minimised window (the headless screen never reports one, so the service is set directly).
  auto& screen = h.world().Service<Platform::Screen>();
  screen.width = 0;
  screen.height = 0;
  // Called directly instead of stepping a frame, so that it works on the zero size set just above.
  camera->GetComponent<CameraInit>()->Update();
  ExpectRect(camera->rect, {0.125f, 0, 0.75f, 1});
}

// A match of 0 scales the canvas by the width, 1 by the height.
struct MatchCase {
  Rect safeArea;
  float match;
};

// The limit is 9 / 16 = 0.5625, and equality still counts as width. 1081 / 1920 is about 0.563 and
// already switches to the height.
TEST(CanvasInit, MatchesTheHeightOnlyForASafeAreaWiderThan9To16) {
  const MatchCase cases[] = {
      {{0, 0, 1080, 1920}, 0},   // exactly 9:16 matches the width
      {{0, 0, 1536, 2048}, 1},   // 3:4 matches the height
      {{0, 90, 1080, 2250}, 0},  // a tall phone's safe area below a notch
      {{0, 0, 1081, 1920}, 1},   // a hair wider than 9:16
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.safeArea.width) + "x" + std::to_string(c.safeArea.height));
    Harness h;
    h.backend().SetSafeArea(c.safeArea);
    // Stepped before the canvas exists, so the new safe area is in place when CanvasInit runs on
    // creation.
    h.Step();
    GameObject* o = h.world().Spawn("Canvas", nullptr, true);
    o->AddComponent<Canvas>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    // A value that is neither 0 nor 1, so either expected result proves that CanvasInit wrote it.
    scaler->matchWidthOrHeight = 0.5f;
    o->AddComponent<CanvasInit>();
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
  }
}

TEST(CanvasInit, IsRefittedInTheFrameAfterTheSafeAreaChanges) {
  // A resized window or a turned phone: the layout must still fit (START and BONUS on screen).
  Harness h;
  h.backend().SetSafeArea({0, 0, 1536, 2048});
  h.Step();
  GameObject* o = h.world().Spawn("Canvas", nullptr, true);
  auto* scaler = o->AddComponent<CanvasScaler>();
  o->AddComponent<CanvasInit>();
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);
  h.backend().SetSafeArea({0, 0, 1080, 2340});
  h.Step();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
  // A landscape area turns the match back to the height, so the refit works in both directions and
  // more than once.
  h.backend().SetSafeArea({0, 0, 800, 600});
  h.Step();
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);
}

TEST(TextSetter, WritesItsTextWhenCreatedAndNamesTheObjectWithoutAText) {
  Harness h;
  GameObject* o = h.world().CreateGameObject("Label", nullptr, true);
  auto* text = o->AddComponent<Text>();
  // The text is set before the creation step, which copies it into the Text component.
  o->AddComponent<TextSetter>()->_text = "モーモーカフェ";
  h.world().FinishConstruction(o);
  EXPECT_EQ(text->text, "モーモーカフェ");

  GameObject* bare = h.world().CreateGameObject("Bare", nullptr, true);
  bare->AddComponent<TextSetter>()->_text = "x";
  // The missing Text does not throw out of this call; it ends up in the log with the name of the
  // object.
  h.world().FinishConstruction(bare);
  EXPECT_TRUE(h.log().Contains("TextSetter on \"Bare\": needs a Text"));
}

}  // namespace
