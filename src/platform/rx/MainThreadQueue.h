#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace Brennik::Platform {
class World;
}

namespace Brennik::Platform::Rx {

// Work posted from any thread, run on the main loop at the start of the next frame.
class MainThreadQueue {
 public:
  explicit MainThreadQueue(World&) {}
  void Post(std::function<void()> action);
  // Runs what was posted before this call; work posted while draining waits for the next frame.
  void Drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace Brennik::Platform::Rx
