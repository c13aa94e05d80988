#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Math.h"

namespace Brennik::Platform {

// The pixels of one headless frame: RGBA rows of 4 * width bytes, top row first.
struct ScreenFrame {
  Vector2Int size;
  std::vector<std::uint8_t> pixels;
  int pitch() const { return size.x * 4; }
};

// Frames of one size that come back when their last holder lets go: the screen draws into one
// while a screenshot writer still encodes the one before, and neither is copied nor allocated
// anew for every screenshot.
class ScreenFramePool {
 public:
  explicit ScreenFramePool(Vector2Int size);

  // A frame of the pool's size: one that came back (its old pixels in it), else a new one.
  std::shared_ptr<ScreenFrame> Take();
  Vector2Int size() const { return size_; }

 private:
  // Outlives the pool while frames are out: the last holder may be another thread.
  struct Shelf {
    std::mutex mutex;
    std::vector<std::unique_ptr<ScreenFrame>> frames;
  };
  Vector2Int size_;
  std::shared_ptr<Shelf> shelf_;
};

}  // namespace Brennik::Platform
