#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Testing {

// A world driven frame by frame at 60 frames a second, in the app's frame order.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  Platform::Tween::Sequence NewSequence() { return Platform::Tween::NewSequence(w); }
  std::size_t ActiveSequences() { return w.Service<Platform::Tween::TweenEngine>().activeCount(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      w.BeginFrame(kFrame);
      w.RunStarts();
      w.RunUpdates();
      w.Service<Platform::Tween::TweenEngine>().Advance(kFrame);
      w.EndOfFrame();
    }
  }
  // Whole frames covering `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  Platform::World w;
};

// Angle equality modulo a full turn.
inline ::testing::AssertionResult SameAngle(float a, float b, float tolerance = 0.01f) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  if (d > 180) d = 360 - d;
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d << " degrees";
}

}  // namespace Brennik::Testing
