#pragma once
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace Brennik::Platform {
class World;
class GameObject;
class Transform;
class RectTransform;
class SpriteRenderer;
class Image;
class CanvasGroup;
}  // namespace Brennik::Platform

namespace Brennik::Platform::Tween {

// One tween: drives a value of a target from where it is when the tween starts to an end value.
// Made by the DO... functions below and handed to Sequence::Append.
class Tweener {
 public:
  struct Impl;
  explicit Tweener(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
  Tweener& SetEase(Ease ease);
  const std::shared_ptr<Impl>& impl() const { return impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

Tweener DOLocalMove(Transform& target, Vector3 to, float duration);
Tweener DOMove(Transform& target, Vector3 to, float duration);  // world position
Tweener DOAnchorPos(RectTransform& target, Vector2 to, float duration);
Tweener DOLocalRotate(Transform& target, Vector3 toEuler, float duration);
Tweener DORotate(Transform& target, Vector3 toEuler, float duration);  // world rotation
Tweener DOScale(Transform& target, Vector3 to, float duration);
Tweener DOFade(SpriteRenderer& target, float toAlpha, float duration);
Tweener DOFade(Image& target, float toAlpha, float duration);
Tweener DOFade(CanvasGroup& target, float toAlpha, float duration);
// Swings the scale by `punch` and back, `vibrato` times a second, ending where it started.
Tweener DOPunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// A timeline of intervals, tweens and callbacks, played by the world's tween engine each frame.
// Build it, then it plays from the next tween step. Handles are weak: a sequence that was killed
// or completed is gone, and calls on its handle do nothing. Restart loops put the tweens back to
// their start values at each new loop; yoyo loops play the timeline backwards every other loop;
// incremental loops carry on from where the loop before ended. A tween starts from the value its
// target has when the sequence first reaches it.
class Sequence {
 public:
  struct Impl;
  Sequence() = default;
  explicit Sequence(std::weak_ptr<Impl> impl) : impl_(std::move(impl)) {}

  // Runs once, when the sequence starts playing after its start delay.
  Sequence& OnStart(std::function<void()> action);
  // Waits before the sequence starts (not repeated by loops).
  Sequence& SetDelay(float seconds);
  Sequence& AppendInterval(float seconds);
  Sequence& Append(const Tweener& tween);
  Sequence& AppendCallback(std::function<void()> action);
  // -1 loops without end; 1 plays once.
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Killed when the object is destroyed; its completion step does not run then.
  Sequence& SetLink(GameObject& object);
  // Runs once, after the last loop.
  Sequence& OnComplete(std::function<void()> action);

  // Jumps to the end state and runs the completion now (an endless loop ends at its loop's end).
  // An on-start step that has not run yet runs first; appended callbacks are skipped. Errors in
  // these steps reach the caller (inside the tween step they are logged and the step goes on).
  void Complete();
  void Kill();
  bool IsActive() const;   // not yet killed or completed
  bool IsPlaying() const;  // active and past its start delay

 private:
  std::weak_ptr<Impl> impl_;
};

// The world's tween engine; the frame's tween step calls Advance.
class TweenEngine {
 public:
  explicit TweenEngine(World& world);
  ~TweenEngine();
  Sequence NewSequence();
  void Advance(float deltaTime);
  std::size_t activeCount() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A new sequence of the given world's tween engine.
Sequence NewSequence(World& world);

}  // namespace Brennik::Platform::Tween
