#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Disposable.h"

namespace Brennik::Platform {
class World;
class Component;
}  // namespace Brennik::Platform

namespace Brennik::Platform::Rx {

class MainThreadQueue;

// Timers on the world's clock. They fire in the frame's timer step, on the main loop, once the
// clock has reached their due time; the returned handle cancels them. Bind handles with AddTo.
class Scheduler {
 public:
  explicit Scheduler(World& world);

  // Fires once, `seconds` after now.
  Disposable Timer(double seconds, std::function<void()> action);
  // Fires every `seconds`, first after one period.
  Disposable Interval(double seconds, std::function<void()> action);
  // Fires in the timer step of the next frame. Main thread; from other threads use NextFrameFromAnyThread.
  Disposable NextFrame(std::function<void()> action);
  // Safe from any thread: runs on the main loop in the next frame.
  void NextFrameFromAnyThread(std::function<void()> action);

  // The frame's timer step.
  void Advance();
  std::size_t pending() const { return timers_.size(); }

 private:
  struct Entry {
    double due;
    double period;  // 0 for one-shot
    long frame;     // for NextFrame: fire only in a later frame
    long order;
    std::function<void()> action;
    bool cancelled = false;
  };
  Disposable Add(double due, double period, long frame, std::function<void()> action);

  World& world_;
  // Taken on the main thread: looking a service up from another thread would race with the main
  // thread creating others.
  MainThreadQueue& queue_;
  std::vector<std::shared_ptr<Entry>> timers_;
  long nextOrder_ = 0;
};

// Convenience: a timer owned by a component (ends with it, or with its object).
Disposable StartTimer(Component& owner, double seconds, std::function<void()> action);
Disposable StartInterval(Component& owner, double seconds, std::function<void()> action);
Disposable NextFrame(Component& owner, std::function<void()> action);

}  // namespace Brennik::Platform::Rx
