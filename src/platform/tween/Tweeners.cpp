/*
 * Implements the tweens that a sequence drives, each holding a Ref to its target and the values to
 * move between. The DO functions build them, mostly as a ValueTween whose Access type reads,
 * writes and measures one property; the scale punch has a class of its own. A sequence checks
 * TargetAlive, then lets EnsureStarted capture the start value once, then calls Apply with a
 * linear fraction. Easing happens inside Apply, so the sequence deals in plain time.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/RectTransform.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenImpl.h"

namespace Brennik::Platform::Tween {

namespace {

// t is not clamped, and both overshooting curves and incremental loops rely on that: from 0 to 10,
// t = 2.5 gives 25.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// The turn from one angle to another the short way, in (-180, 180].
float ShortestTurn(float from, float to) {
  // fmod keeps the sign and lands within (-360, 360), so one correction is enough. From 350 to 10
  // the difference is -340, which becomes 20. A full turn from 0 to 360 becomes 0, so such a tween
  // shows no motion.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A tween of one value of a component. Access says how to read and write it and how far the end
// is from the start (the short way for angles).
template <class Target, class Value, class Access>
class ValueTween final : public Tweener::Impl {
 public:
  ValueTween(Target& target, Value to, float seconds) : Impl(seconds), target_(&target), to_(to) {}

  bool TargetAlive() const override { return target_.Get() != nullptr; }
  // Needs a live target, because the pointer is used unchecked; sequences test TargetAlive first.
  // The span is fixed here too, so later loops reuse the same start and distance even if other
  // code has moved the target.
  void Capture() override {
    from_ = Access::Get(*target_.Get());
    span_ = Access::Span(from_, to_);
  }
  void Apply(float t, int increments) override {
    Target* target = target_.Get();
    if (!target) return;
    // For angles this also drops the extra turn: going from 350 to 10 the steps climb towards 370,
    // and the last write is 10.
    if (t >= 1 && increments == 0) {
      Access::Set(*target, to_);  // exactly the end value, not a sum that rounds
      return;
    }
    // Whole spans are added after easing, so each loop repeats the curve from a shifted start.
    // With start 0, span 10, two increments and an eased 0.5, e is 2.5 and the value 25.
    const float e = Evaluate(ease, t) + static_cast<float>(increments);
    Access::Set(*target, Lerp(from_, from_ + span_, e));
  }

 private:
  Ref<Target> target_;
  Value to_;
  Value from_{};
  Value span_{};
};

// The plain distance, for values that do not wrap round as angles do.
template <class Value>
struct Difference {
  static Value Span(Value from, Value to) { return to - from; }
};

struct LocalPosition : Difference<Vector3> {
  static Vector3 Get(Transform& t) { return t.localPosition; }
  static void Set(Transform& t, Vector3 v) { t.localPosition = v; }
};
struct WorldPosition : Difference<Vector3> {
  static Vector3 Get(Transform& t) { return t.position(); }
  static void Set(Transform& t, Vector3 v) { t.SetPosition(v); }
};
struct AnchoredPosition : Difference<Vector2> {
  static Vector2 Get(RectTransform& t) { return t.anchoredPosition; }
  static void Set(RectTransform& t, Vector2 v) { t.anchoredPosition = v; }
};
// Each axis takes its own short way, independently of the other two.
struct Shortest {
  static Vector3 Span(Vector3 from, Vector3 to) {
    return {ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y), ShortestTurn(from.z, to.z)};
  }
};
struct LocalRotation : Shortest {
  static Vector3 Get(Transform& t) { return t.localEulerAngles; }
  static void Set(Transform& t, Vector3 v) { t.localEulerAngles = v; }
};
struct WorldRotation : Shortest {
  static Vector3 Get(Transform& t) { return t.eulerAngles(); }
  static void Set(Transform& t, Vector3 v) { t.SetEulerAngles(v); }
};
struct LocalScale : Difference<Vector3> {
  static Vector3 Get(Transform& t) { return t.localScale; }
  static void Set(Transform& t, Vector3 v) { t.localScale = v; }
};
// Alpha of a colour; red, green and blue are kept.
template <class Target>
struct ColorAlpha : Difference<float> {
  static float Get(Target& t) { return t.color.a; }
  static void Set(Target& t, float a) { t.color.a = a; }
};
struct GroupAlpha : Difference<float> {
  static float Get(CanvasGroup& g) { return g.alpha; }
  static void Set(CanvasGroup& g, float a) { g.alpha = a; }
};

// Swings the scale out by the punch, back past the start by `elasticity` of it, and so on with a
// shrinking swing, `vibrato` swings a second; the last swing returns to the start.
class PunchScaleTween final : public Tweener::Impl {
 public:
  PunchScaleTween(Transform& target, Vector3 punch, float seconds, int vibrato, float elasticity)
      : Impl(seconds), target_(&target), punch_(punch), elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    // At least two swings, since the last one ends at the start and a single swing would never
    // leave it. A vibrato of 10 over 0.5 seconds gives 5 swings; over 0.12 seconds the product 1.2
    // is cut to 1 and raised to 2.
    swings_ = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  }

  bool TargetAlive() const override { return target_.Get() != nullptr; }
  void Capture() override { start_ = target_.Get()->localScale; }
  // Increments are ignored because a punch ends where it began and has no span to add up.
  void Apply(float t, int /*increments*/) override {
    Transform* target = target_.Get();
    if (!target) return;
    if (t >= 1) {
      target->localScale = start_;
      return;
    }
    // The whole part of `at` picks the swing and the rest is the progress within it, so the ease
    // shapes each swing separately. With 5 swings, t = 0.5 gives 2.5: halfway through swing 2,
    // from the end of swing 1. The min keeps the index valid if rounding brings `at` up to
    // swings_.
    const float at = std::max(t, 0.0f) * static_cast<float>(swings_);
    const int swing = std::min(static_cast<int>(at), swings_ - 1);
    const Vector3 from = swing == 0 ? Vector3{} : Offset(swing - 1);
    target->localScale = start_ + Lerp(from, Offset(swing), Evaluate(ease, at - static_cast<float>(swing)));
  }

 private:
  // Where swing i ends, relative to the start.
  Vector3 Offset(int i) const {
    if (i >= swings_ - 1) return {};
    const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(swings_);
    // Even swings go out, odd ones go back past the start. With 5 swings and elasticity 1 the ends
    // are 1, -0.8, 0.6 and -0.4 times the punch, then zero. With elasticity 0 the odd swings stop
    // at the start.
    return i % 2 == 0 ? punch_ * decay : punch_ * (-elasticity_ * decay);
  }

  Ref<Transform> target_;
  Vector3 punch_;
  float elasticity_;
  int swings_;
  Vector3 start_{};
};

// Access comes first so that callers name it alone and the other two types are deduced.
template <class Access, class Target, class Value>
Tweener Make(Target& target, Value to, float duration) {
  return Tweener(std::make_shared<ValueTween<Target, Value, Access>>(target, to, duration));
}

}  // namespace

// The Impl is shared with any sequence the tween was appended to, so a change made after Append
// still takes effect.
Tweener& Tweener::SetEase(Ease e) {
  if (impl_) impl_->ease = e;
  return *this;
}

Tweener DOLocalMove(Transform& target, Vector3 to, float duration) { return Make<LocalPosition>(target, to, duration); }
Tweener DOMove(Transform& target, Vector3 to, float duration) { return Make<WorldPosition>(target, to, duration); }
Tweener DOAnchorPos(RectTransform& target, Vector2 to, float duration) {
  return Make<AnchoredPosition>(target, to, duration);
}
Tweener DOLocalRotate(Transform& target, Vector3 toEuler, float duration) {
  return Make<LocalRotation>(target, toEuler, duration);
}
Tweener DORotate(Transform& target, Vector3 toEuler, float duration) {
  return Make<WorldRotation>(target, toEuler, duration);
}
Tweener DOScale(Transform& target, Vector3 to, float duration) { return Make<LocalScale>(target, to, duration); }
Tweener DOFade(SpriteRenderer& target, float toAlpha, float duration) {
  return Make<ColorAlpha<SpriteRenderer>>(target, toAlpha, duration);
}
Tweener DOFade(Image& target, float toAlpha, float duration) {
  return Make<ColorAlpha<Image>>(target, toAlpha, duration);
}
Tweener DOFade(CanvasGroup& target, float toAlpha, float duration) {
  return Make<GroupAlpha>(target, toAlpha, duration);
}
Tweener DOPunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Tweener(std::make_shared<PunchScaleTween>(target, punch, duration, vibrato, elasticity));
}

}  // namespace Brennik::Platform::Tween
