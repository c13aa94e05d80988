#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "support/Harness.h"

using namespace Brennik::Platform;
using Brennik::Testing::Harness;

namespace {

// A full-screen fill whose colour the test changes.
Image* Fill(World& world) {
  auto* canvas = world.Spawn("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  auto* o = world.Spawn("Fill", canvas, true);
  auto* rt = static_cast<RectTransform*>(o->transform());
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  return o->AddComponent<Image>();
}

Color Shown(HeadlessBackend& backend) {
  const auto& items = backend.lastFrame().items;
  return items.empty() ? Color{0, 0, 0, 0} : items.back().color;
}

}  // namespace

// Headless frames are built only when looked at; what is looked at must still be the frame the
// last step presented, also once the world that made it has ended.
TEST(HeadlessFrames, TheLastFrameIsWhatTheLastStepShowedEvenAfterItsWorldEnded) {
  Harness h;
  Image* fill = Fill(h.world());
  fill->color = {1, 0, 0, 1};
  h.Step(3);
  EXPECT_EQ(Shown(h.backend()), (Color{1, 0, 0, 1}));
  EXPECT_EQ(h.backend().PixelAt(10, 10), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));

  fill->color = {0, 0, 1, 1};
  h.Step(1);
  EXPECT_EQ(h.backend().PixelAt(10, 10), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));

  // A paused app's frame is kept as it was shown before the pause.
  fill->color = {0, 1, 0, 1};
  h.Step(1);
  h.app().Pause();
  fill->color = {1, 1, 1, 1};
  EXPECT_EQ(Shown(h.backend()), (Color{0, 1, 0, 1}));
  h.app().Resume();

  h.Step(1);
  h.app().StartEmpty();  // the old world and its objects are gone
  EXPECT_EQ(Shown(h.backend()), (Color{1, 1, 1, 1}));
  EXPECT_EQ(h.backend().PixelAt(10, 10), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}
