/*
 * Lends out frame buffers through shared pointers whose deleter puts the buffer back on a locked
 * shelf instead of freeing it. The deleter holds the shelf itself, so a frame may be released
 * after the pool is gone.
 */
#include "platform/headless/ScreenFrame.h"

#include <algorithm>

namespace Brennik::Platform {
namespace {
// The screen's frame and those the writer's queue holds: more would only keep memory.
constexpr std::size_t kKept = 4;
}  // namespace

ScreenFramePool::ScreenFramePool(Vector2Int size)
    : size_{std::max(1, size.x), std::max(1, size.y)}, shelf_(std::make_shared<Shelf>()) {}

std::shared_ptr<ScreenFrame> ScreenFramePool::Take() {
  std::unique_ptr<ScreenFrame> frame;
  {
    std::lock_guard lock(shelf_->mutex);
    if (!shelf_->frames.empty()) {
      frame = std::move(shelf_->frames.back());
      shelf_->frames.pop_back();
    }
  }
  if (!frame) {
    frame = std::make_unique<ScreenFrame>();
    frame->size = size_;
    frame->pixels.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4);
  }
  return std::shared_ptr<ScreenFrame>(frame.release(), [shelf = shelf_](ScreenFrame* back) {
    // Declared before the lock, so it is destroyed after it: a surplus frame is freed with the
    // mutex already released.
    std::unique_ptr<ScreenFrame> own(back);
    std::lock_guard lock(shelf->mutex);
    if (shelf->frames.size() < kKept) shelf->frames.push_back(std::move(own));
  });
}

}  // namespace Brennik::Platform
