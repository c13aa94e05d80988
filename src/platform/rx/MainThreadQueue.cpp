/*
 * Carries work from any thread to the one that calls Drain, which runs it in posting order.
 */
#include "platform/rx/MainThreadQueue.h"

#include "platform/core/Debug.h"

namespace Brennik::Platform::Rx {

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the batch out lets the actions run without the lock, so one that calls Post does not
    // deadlock.
    batch.swap(queue_);
  }
  for (auto& a : batch) {
    try {
      a();
    } catch (const std::exception& e) {
      // Logged here so the rest of the batch still runs.
      Debug::LogError(std::string(e.what()) + " (in a main-thread action)");
    }
  }
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return queue_.empty();
}

}  // namespace Brennik::Platform::Rx
