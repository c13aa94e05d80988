#include <gtest/gtest.h>

#include "platform/headless/PlaySummary.h"

using Brennik::Platform::PlaySummary;

TEST(PlaySummary, NamesFramesGameTimeWallTimeAndTheirRatio) {
  struct Case {
    long frames;
    double game, wall;
    const char* line;
  };
  const Case cases[] = {
      {2940, 49.0, 0.0907, "played 2940 frames, 49.0 s of game time in 0.09 s: 540x real time"},
      {31, 31 / 60.0, 0.25, "played 31 frames, 0.5 s of game time in 0.25 s: 2.1x real time"},
      // Slower than real time (a window run, a slow machine) still reads as a ratio.
      {60, 1.0, 5.0, "played 60 frames, 1.0 s of game time in 5.00 s: 0.2x real time"},
      // Nothing measurable: no division by zero.
      {0, 0.0, 0.0, "played 0 frames, 0.0 s of game time in 0.00 s: - real time"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaySummary(c.frames, c.game, c.wall), c.line) << c.frames;
}
