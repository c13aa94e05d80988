#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "platform/sdl/PictureCache.h"

namespace Brennik::Testing {

// Runs `frame` with short sleeps between, giving the raster worker time, until the cache has
// nothing left to make or 30 s have passed. A sanitizer build on a busy two-core machine takes
// seconds over a room's pictures, so the limit is there only to end a warm-up that never ends.
inline void SettleWarmup(const Platform::PictureCache& cache, const std::function<void()>& frame) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (cache.pending() > 0 && std::chrono::steady_clock::now() < end) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace Brennik::Testing
