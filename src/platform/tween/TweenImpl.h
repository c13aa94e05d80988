#pragma once
// Inside of the tween engine: shared by the tweeners, sequences and the engine, not by users.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Platform::Tween {

struct Tweener::Impl {
  explicit Impl(float seconds) : duration(seconds > 0 ? seconds : 0) {}
  virtual ~Impl() = default;

  // False once the driven object has been destroyed.
  virtual bool TargetAlive() const = 0;
  // Reads the value the tween starts from (once, when the sequence first reaches it).
  virtual void Capture() = 0;
  // Writes the value at linear fraction t of the tween; `increments` whole spans are added first
  // (incremental loops).
  virtual void Apply(float t, int increments) = 0;

  void EnsureStarted() {
    if (started) return;
    started = true;
    Capture();
  }

  float duration;
  Ease ease = kDefaultEase;
  bool started = false;
};

struct Sequence::Impl {
  enum class Status { Delaying, Playing, Completed, Killed };
  struct Item {
    double at = 0;
    double duration = 0;
    std::shared_ptr<Tweener::Impl> tween;  // null for a callback
    std::function<void()> callback;
  };

  bool active() const { return (status == Status::Delaying || status == Status::Playing) && !LinkGone(); }
  bool LinkGone() const;

  // One tween step of `seconds`; guards its callbacks (an error is logged, the step goes on).
  void Advance(double seconds);
  // Complete(): end state, completion now; callbacks raise to the caller.
  void CompleteNow();

  std::vector<Item> items;
  double length = 0;
  double delay = 0;
  double delayElapsed = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool linked = false;
  Ref<GameObject> link;
  std::function<void()> onStart;
  std::function<void()> onComplete;

  Status status = Status::Delaying;
  int loop = 0;    // the loop being played, from 0
  double pos = 0;  // time played in this loop
  bool atLoopStart = true;

 private:
  void Play(double seconds);
  void Render(double from, double to);
  void Call(const std::function<void()>& action, const char* step);
  bool Check();  // still playing after a callback, and its targets alive
};

}  // namespace Brennik::Platform::Tween
