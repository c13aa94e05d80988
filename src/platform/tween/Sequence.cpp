#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/tween/TweenImpl.h"

namespace Brennik::Platform::Tween {

namespace {

// Frame times are sums of float steps; a step that lands within this of a mark has reached it.
constexpr double kEps = 1e-6;

float Fraction(double at, double from, double duration) {
  if (duration <= 0) return at + kEps >= from ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp((at - from) / duration, 0.0, 1.0));
}

}  // namespace

bool Sequence::Impl::LinkGone() const {
  if (!linked) return false;
  // Destroy takes effect at the end of the frame; a sequence linked to an object on its way out
  // is already killed, so its completion never runs for a dying object.
  for (const GameObject* o = link.Get(); o; o = o->parent())
    if (o->isPendingDestroy()) return true;
  return link.Get() == nullptr;
}

void Sequence::Impl::Call(const std::function<void()>& action, const char* step) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(e.what()) + " (in a tween sequence's " + step + ")");
  }
}

bool Sequence::Impl::Check() {
  if (status != Status::Playing) return false;
  if (LinkGone()) {
    status = Status::Killed;
    return false;
  }
  return true;
}

void Sequence::Impl::Advance(double seconds) {
  if (!active()) {
    if (status == Status::Delaying || status == Status::Playing) status = Status::Killed;
    return;
  }
  if (status == Status::Delaying) {
    delayElapsed += seconds;
    if (delayElapsed + kEps < delay) return;
    seconds = std::max(0.0, delayElapsed - delay);
    status = Status::Playing;
    Call(onStart, "OnStart");
    if (!Check()) return;
  }
  Play(seconds);
}

void Sequence::Impl::Play(double seconds) {
  for (;;) {
    const double step = std::min(seconds, length - pos);
    double next = pos + std::max(step, 0.0);
    seconds -= step;
    const bool ends = next + kEps >= length;
    if (ends) next = length;
    Render(pos, next);
    if (status != Status::Playing) return;
    pos = next;
    if (!ends) return;
    ++loop;
    if (loops >= 0 && loop >= loops) {
      status = Status::Completed;
      Call(onComplete, "OnComplete");
      return;
    }
    pos = 0;
    atLoopStart = true;
    // A restarting loop puts every tween back to its start before it plays again.
    if (loopType == LoopType::Restart)
      for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->tween && it->tween->started && it->tween->TargetAlive()) it->tween->Apply(0, 0);
    // An empty endless sequence plays one loop a frame instead of spinning here.
    if ((loops < 0 && length <= kEps) || seconds <= kEps) return;
  }
}

void Sequence::Impl::Render(double from, double to) {
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  const int increments = loopType == LoopType::Incremental ? loop : 0;
  // A loop's first mark is reached by its first step, except where a yoyo turns: the mark it turns
  // on was just passed by the loop before.
  const bool inclusive = atLoopStart && (loop == 0 || loopType != LoopType::Yoyo);
  atLoopStart = false;

  auto reached = [&](double mark, double a, double b) {
    return (inclusive ? mark + kEps >= a : mark > a + kEps) && mark <= b + kEps;
  };

  if (!backwards) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& item = items[i];
      if (item.at > to + kEps) break;
      if (!item.tween) {
        if (reached(item.at, from, to)) {
          Call(item.callback, "callback");
          if (!Check()) return;
        }
        continue;
      }
      if (item.at + item.duration + kEps < from) continue;
      if (!item.tween->TargetAlive()) {
        Debug::LogWarning("A tween's target was destroyed; its sequence is killed.");
        status = Status::Killed;
        return;
      }
      item.tween->EnsureStarted();
      item.tween->Apply(Fraction(to, item.at, item.duration), increments);
    }
    return;
  }
  // Backwards through the timeline: positions mirrored, items in reverse order.
  const double a = length - from, b = length - to;  // a >= b
  for (std::size_t i = items.size(); i-- > 0;) {
    Item& item = items[i];
    if (item.at + item.duration + kEps < b) break;
    if (!item.tween) {
      if (item.at < a - kEps && item.at + kEps >= b) {
        Call(item.callback, "callback");
        if (!Check()) return;
      }
      continue;
    }
    if (item.at > a + kEps) continue;
    if (!item.tween->TargetAlive()) {
      Debug::LogWarning("A tween's target was destroyed; its sequence is killed.");
      status = Status::Killed;
      return;
    }
    item.tween->EnsureStarted();
    item.tween->Apply(Fraction(b, item.at, item.duration), 0);
  }
}

void Sequence::Impl::CompleteNow() {
  if (!active()) {
    if (status == Status::Delaying || status == Status::Playing) status = Status::Killed;
    return;
  }
  if (status == Status::Delaying) {
    status = Status::Playing;
    if (onStart) onStart();
    if (!Check()) return;
  }
  // The end of the last loop; an endless sequence ends at the end of the loop it is in.
  const int last = loops >= 0 ? loops - 1 : loop;
  const bool backwards = loopType == LoopType::Yoyo && last % 2 == 1;
  const int increments = loopType == LoopType::Incremental ? last : 0;
  // Forward first, so that a tween that had not begun starts from where the one before it ended.
  for (auto& item : items) {
    if (!item.tween || !item.tween->TargetAlive()) continue;
    item.tween->EnsureStarted();
    item.tween->Apply(1, backwards ? 0 : increments);
  }
  if (backwards)
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween && it->tween->TargetAlive()) it->tween->Apply(0, 0);
  loop = std::max(last, 0);
  pos = length;
  status = Status::Completed;
  if (onComplete) onComplete();
}

// The handle. Every call on a sequence that is gone does nothing.

Sequence& Sequence::OnStart(std::function<void()> action) {
  if (auto s = impl_.lock()) s->onStart = std::move(action);
  return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
  if (auto s = impl_.lock()) s->delay = std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = impl_.lock()) s->length += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::Append(const Tweener& tween) {
  if (auto s = impl_.lock(); s && tween.impl()) {
    s->items.push_back({s->length, tween.impl()->duration, tween.impl(), {}});
    s->length += tween.impl()->duration;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
  if (auto s = impl_.lock()) s->items.push_back({s->length, 0, nullptr, std::move(action)});
  return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
  if (auto s = impl_.lock()) {
    // 0 plays once, as 1 does; any negative count loops without end.
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    s->loopType = type;
  }
  return *this;
}

Sequence& Sequence::SetLink(GameObject& object) {
  if (auto s = impl_.lock()) {
    s->linked = true;
    s->link = Ref<GameObject>(&object);
  }
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> action) {
  if (auto s = impl_.lock()) s->onComplete = std::move(action);
  return *this;
}

void Sequence::Complete() {
  if (auto s = impl_.lock()) s->CompleteNow();
}

void Sequence::Kill() {
  if (auto s = impl_.lock(); s && s->active()) s->status = Impl::Status::Killed;
}

bool Sequence::IsActive() const {
  auto s = impl_.lock();
  return s && s->active();
}

bool Sequence::IsPlaying() const {
  auto s = impl_.lock();
  return s && s->active() && s->status == Impl::Status::Playing;
}

}  // namespace Brennik::Platform::Tween
