/*
 * Keeps timers as shared entries and fires the due ones from Advance. One-shots, intervals and
 * next-frame calls all go through Add and differ only in due time and period. Cancelling just
 * marks an entry, and Advance removes the marked ones at its end, so the list is not shrunk while
 * actions run. Work from other threads bypasses the list and goes to the MainThreadQueue.
 */
#include "platform/rx/Scheduler.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/rx/MainThreadQueue.h"

namespace Brennik::Platform::Rx {

Scheduler::Scheduler(World& world) : world_(world), queue_(world.Service<MainThreadQueue>()) {}

Disposable Scheduler::Add(double due, double period, long frame, std::function<void()> action) {
  auto e = std::make_shared<Entry>(Entry{due, period, frame, nextOrder_++, std::move(action)});
  timers_.push_back(e);
  // The handle holds the entry weakly, so disposing it after the timer has fired and been removed
  // does nothing.
  std::weak_ptr<Entry> weak = e;
  return Disposable(
      [weak] {
        if (auto p = weak.lock()) p->cancelled = true;
      },
      std::weak_ptr<const void>(e));
}

Disposable Scheduler::Timer(double seconds, std::function<void()> action) {
  return Add(world_.time().time + seconds, 0, world_.time().frameCount, std::move(action));
}

Disposable Scheduler::Interval(double seconds, std::function<void()> action) {
  // A period of 0 means one-shot, so an interval of zero or less gets a tiny period instead and
  // fires once per Advance.
  return Add(world_.time().time + seconds, seconds > 0 ? seconds : 1e-9, world_.time().frameCount, std::move(action));
}

Disposable Scheduler::NextFrame(std::function<void()> action) {
  return Add(world_.time().time, 0, world_.time().frameCount, std::move(action));
}

void Scheduler::NextFrameFromAnyThread(std::function<void()> action) { queue_.Post(std::move(action)); }

void Scheduler::Advance() {
  const double now = world_.time().time;
  const long frame = world_.time().frameCount;
  // Due entries in due order (then creation order); ones added while firing wait for their time.
  std::vector<std::shared_ptr<Entry>> due;
  // An entry made in this frame is skipped even when already due, which is what delays NextFrame,
  // whose due time is now.
  for (auto& e : timers_)
    if (!e->cancelled && e->due <= now + 1e-9 && e->frame < frame) due.push_back(e);
  std::stable_sort(due.begin(), due.end(),
                   [](auto& a, auto& b) { return a->due != b->due ? a->due < b->due : a->order < b->order; });
  for (auto& e : due) {
    // An action fired earlier in this loop may have cancelled this one.
    if (e->cancelled) continue;
    if (e->period > 0) {
      // Stepping from the due time avoids drift: with period 1 and due 5, firing at 5.3 sets 6.
      // Firing at 7.5 would leave 6 in the past, so the next is 8.5.
      e->due += e->period;
      if (e->due <= now) e->due = now + e->period;  // a long frame fires an interval once, not in a burst
    } else {
      // Marked before the action runs, so a one-shot that throws is still removed.
      e->cancelled = true;
    }
    try {
      e->action();
    } catch (const std::exception& ex) {
      Debug::LogError(std::string(ex.what()) + " (in a timer)");
    }
  }
  std::erase_if(timers_, [](auto& e) { return e->cancelled; });
}

Disposable StartTimer(Component& owner, double seconds, std::function<void()> action) {
  auto d = owner.GetWorld().Service<Scheduler>().Timer(seconds, std::move(action));
  d.AddTo(owner);
  return d;
}

Disposable StartInterval(Component& owner, double seconds, std::function<void()> action) {
  auto d = owner.GetWorld().Service<Scheduler>().Interval(seconds, std::move(action));
  d.AddTo(owner);
  return d;
}

Disposable NextFrame(Component& owner, std::function<void()> action) {
  auto d = owner.GetWorld().Service<Scheduler>().NextFrame(std::move(action));
  d.AddTo(owner);
  return d;
}

}  // namespace Brennik::Platform::Rx
