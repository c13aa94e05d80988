#pragma once

namespace Brennik::Platform {

// The clock as the frame sees it; the app writes it at the start of every frame.
struct Time {
  float deltaTime = 0;   // seconds since the previous frame
  double time = 0;       // seconds since the run started, at the start of this frame
  long frameCount = 0;   // frames started so far
};

}  // namespace Brennik::Platform
