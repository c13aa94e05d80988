/*
 * Runs up to four tween families per request, one sequence each, and reports when the last has
 * finished. A request checks its parts, adds the object's lock ID to the input gate, stores the
 * callback and then starts the selected families; each has its comp flag cleared and gets a
 * sequence from Build. When a sequence completes, its handler sets the flag and calls
 * CheckCompAnim, which waits for all four flags, releases the lock and calls the callback. Showing
 * and hiding share these flags, sequences and callback, so a hide first completes what still runs.
 */
#include "ui/tween/DOTweenSetting.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "state/ColorExtensions.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::UI::Tween {
namespace {

using Platform::ArgumentOutOfRange;
using Platform::Vector3;
namespace PT = Platform::Tween;

// One family's parameters of one direction, copied out of the editor fields.
template <class V>
struct Params {
  // DOTS_PARAMS fills these members by position, so their order must stay the same as in the
  // macro.
  float delay;
  float duration;
  int loops;
  PT::LoopType loopType;
  V from;
  V to;
  PT::Ease ease;
};

// Reached when the field holds a number outside the enum, such as 2. Being noreturn, it can end
// functions that return a value or a reference.
[[noreturn]] void BadTranType(TranType t) { throw ArgumentOutOfRange("_useTranType", static_cast<long long>(t)); }

// The editor data must give the object what its settings act on; say which part is missing.
template <class T>
T& Need(T* part, const Platform::GameObject& o, const char* what) {
  if (part) return *part;
  throw std::runtime_error("DOTweenSetting on \"" + o.Path() + "\" needs " + what);
}

// What a fade acts on: a sprite in the world, else the UI element's canvas group or its image, as
// the settings choose. Resolved here only, so every fade step agrees and names what is missing.
struct FadeTarget {
  // FadeTargetOf sets exactly one of the three. The start step of a fade may build one with all
  // three null, when its target has been destroyed.
  Platform::SpriteRenderer* sprite = nullptr;
  Platform::CanvasGroup* group = nullptr;
  Platform::Image* image = nullptr;
};

// useCanvasGroup counts for RECT_TRAN alone; a TRAN object fades its SpriteRenderer whatever the
// flag says.
FadeTarget FadeTargetOf(TranType type, bool useCanvasGroup, const Platform::GameObject& o) {
  switch (type) {
    case TranType::TRAN:
      return {&Need(o.GetComponent<Platform::SpriteRenderer>(), o, "a SpriteRenderer to fade"), nullptr, nullptr};
    case TranType::RECT_TRAN:
      if (useCanvasGroup)
        return {nullptr, &Need(o.GetComponent<Platform::CanvasGroup>(), o, "a CanvasGroup to fade"), nullptr};
      return {nullptr, nullptr, &Need(o.GetComponent<Platform::Image>(), o, "an Image to fade")};
  }
  BadTranType(type);
}

// With all three pointers null this does nothing, which the start step in StartDOFade relies on.
// For a sprite or an image only the alpha is passed on, with no value for the other channels.
void SetAlpha(const FadeTarget& t, float alpha) {
  if (t.sprite) State::SpriteRendererExtension::ChangeColor(*t.sprite, std::nullopt, std::nullopt, std::nullopt, alpha);
  if (t.group) t.group->alpha = alpha;
  if (t.image) State::ImageExtension::ChangeColor(*t.image, std::nullopt, std::nullopt, std::nullopt, alpha);
}

// Needs a target straight from FadeTargetOf: without a sprite or a group, the image is
// dereferenced unchecked.
float AlphaOf(const FadeTarget& t) {
  if (t.sprite) return t.sprite->color.a;
  if (t.group) return t.group->alpha;
  return t.image->color.a;
}

}  // namespace

// Pastes the direction and family into field names: (showing, Move, MoveFromVector3,
// MoveToVector3) reads _showingStartDelayForMove, _showingDurationForMove and so on, with
// _showingMoveFromVector3 and _showingMoveToVector3 as the ends. The type of the From field picks
// V, so Fade gives Params<float> and the others Params<Vector3>.
#define DOTS_PARAMS(dir, Fam, From, To)                                                                    \
  Params<decltype(_##dir##From)> {                                                                         \
    _##dir##StartDelayFor##Fam, _##dir##DurationFor##Fam, _##dir##LoopsFor##Fam, _##dir##LoopTypeFor##Fam, \
        _##dir##From, _##dir##To, _##dir##EaseTypeFor##Fam                                                 \
  }

int DOTweenSetting::LockID() const { return gameObject()->GetInstanceID(); }

// Done even when auto start is off, so an object that is shown later by a caller already waits in
// its start state.
void DOTweenSetting::Awake() { InitObjectForShow(); }

// The flag is read here once; ChangeToNotAutoStart has no effect after this has run.
void DOTweenSetting::Start() {
  if (_doAutoStartShowing) StartShowingTweens();
}

void DOTweenSetting::OnDestroy() {
  // The linked sequences die with the object and never complete: release the lock here.
  RemoveLockID();
}

void DOTweenSetting::ChangeToNotAutoStart() { _doAutoStartShowing = false; }

// ---- start values ----

void DOTweenSetting::ApplyInitMove(Vector3 v) {
  // The whole vector goes to the local position, but only x and y to the anchored one: (10, 20, 5)
  // anchors at (10, 20). A RECT_TRAN object without a rect passes quietly here; CheckParts throws
  // for it when a move is requested.
  transform()->localPosition = v;
  // Our layout places a UI element by its anchored position alone and never reads its local
  // position: the element's local position (for centred pivots) is its anchored position.
  if (_useTranType == TranType::RECT_TRAN)
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(transform())) rect->anchoredPosition = {v.x, v.y};
}

// Looks the target up on every call, so a selected fade with no matching part already throws from
// Awake.
void DOTweenSetting::ApplyAlpha(float alpha) {
  SetAlpha(FadeTargetOf(_useTranType, _useCanvasGroupForFade, *gameObject()), alpha);
}

// Called from Awake alone. Later shows rely on the start step of each sequence to write the from
// values. Families that are not selected leave the object as it was placed.
void DOTweenSetting::InitObjectForShow() {
  if (HasFlag(_useShowingTweenType, TweenType::MOVE)) ApplyInitMove(_showingMoveFromVector3);
  if (HasFlag(_useShowingTweenType, TweenType::ROTATE)) transform()->localEulerAngles = _showingRotateFromVector3;
  if (HasFlag(_useShowingTweenType, TweenType::SCALE)) transform()->localScale = _showingScaleFromVector3;
  if (HasFlag(_useShowingTweenType, TweenType::FADE)) ApplyAlpha(_showingFadeFromAlphaValue);
}

// Uses the hiding flags, so a family selected only for showing keeps the value the show ended
// with.
void DOTweenSetting::InitObjectForHide() {
  if (HasFlag(_useHidingTweenType, TweenType::MOVE)) ApplyInitMove(_hidingMoveFromVector3);
  if (HasFlag(_useHidingTweenType, TweenType::ROTATE)) transform()->localEulerAngles = _hidingRotateFromVector3;
  if (HasFlag(_useHidingTweenType, TweenType::SCALE)) transform()->localScale = _hidingScaleFromVector3;
  if (HasFlag(_useHidingTweenType, TweenType::FADE)) ApplyAlpha(_hidingFadeFromAlphaValue);
}

// ---- requests ----

void DOTweenSetting::CheckParts(TweenType use) const {
  // HasFlag is true if any bit of a combined mask is set: MOVE + FADE is 18, and 18 & 30 is not 0.
  // With no family selected nothing is touched, so even a bad _useTranType passes.
  if (!HasFlag(use, TweenType::MOVE | TweenType::ROTATE | TweenType::SCALE | TweenType::FADE)) return;
  if (_useTranType != TranType::TRAN && _useTranType != TranType::RECT_TRAN) BadTranType(_useTranType);
  // The values are thrown away; the reads are made for the exceptions they raise when a part is
  // missing. Rotate and scale need only the transform, so they have no check of their own.
  if (HasFlag(use, TweenType::MOVE)) (void)CurrentMove();
  if (HasFlag(use, TweenType::FADE)) (void)CurrentAlpha();
}

void DOTweenSetting::StartShowingTweens(std::function<void()> onComped) {
  CheckParts(_useShowingTweenType);
  RegisterLockID();
  // Stored before the families start, because with nothing selected StartFamilies calls
  // CheckCompAnim, and so this callback, before it returns.
  onCompedAction = std::move(onComped);
  StartFamilies(_useShowingTweenType, AnimType::SHOW);
}

void DOTweenSetting::StartHidingTweens(std::function<void()> onComped) {
  CheckParts(_useHidingTweenType);
  // A show still running ends now (its callback too, if it was the last family).
  for (auto* seq : {&sequenceForMove, &sequenceForRotate, &sequenceForScale, &sequenceForFade})
    if (seq->IsActive()) seq->Complete();
  // Must follow the completion of the old sequences, which would otherwise write their end values
  // over these start values.
  InitObjectForHide();
  // The lock and the new callback also come after that completion: the handlers of the old show
  // release the same lock ID and call whatever callback is stored, which must still be the one
  // given to the show.
  RegisterLockID();
  onCompedAction = std::move(onComped);
  StartFamilies(_useHidingTweenType, AnimType::HIDE);
}

// A family that is not selected keeps its flag, normally true, so the completion check does not
// wait for it: with MOVE + FADE only compMove and compFade are cleared.
void DOTweenSetting::StartFamilies(TweenType use, AnimType animType) {
  if (HasFlag(use, TweenType::MOVE)) {
    compMove = false;
    StartDOMove(animType);
  }
  if (HasFlag(use, TweenType::ROTATE)) {
    compRotate = false;
    StartDORotate(animType);
  }
  if (HasFlag(use, TweenType::SCALE)) {
    compScale = false;
    StartDOScale(animType);
  }
  if (HasFlag(use, TweenType::FADE)) {
    compFade = false;
    StartDOFade(animType);
  }
  // Nothing selected: nothing would ever complete and the lock would stay for good.
  if (!HasFlag(use, TweenType::MOVE | TweenType::ROTATE | TweenType::SCALE | TweenType::FADE)) CheckCompAnim();
}

// Called by every family as it completes; all calls but the last return here. With a move of 0.5 s
// and a fade of 1 s, the call after the move finds compFade false, and the one after the fade goes
// on.
void DOTweenSetting::CheckCompAnim() {
  if (!(compMove && compRotate && compScale && compFade)) return;
  // Released before the callback runs: a callback that starts another tween on this object
  // registers the same ID again, and a later release would take that new lock away.
  RemoveLockID();
  // A copy: the callback may make the next request, which replaces the stored one.
  if (auto action = onCompedAction) action();
}

// Without an InputManager no lock is taken and the tweens play all the same.
void DOTweenSetting::RegisterLockID() {
  if (auto* input = State::InputManager::Instance()) input->AddLockID(LockID());
}

// OnDestroy calls this whether or not a tween was running, so the ID may not be in the gate.
void DOTweenSetting::RemoveLockID() {
  // Quietly: on the way out the gate may already be gone with the rest of the run.
  if (auto* input = State::InputManager::Registered()) input->RemoveLockID(LockID());
}

// ---- the four families ----

namespace {

template <class V>
Params<V> Pick(AnimType animType, const Params<V>& showing, const Params<V>& hiding) {
  // No default case: a value outside the enum falls out of the switch and throws instead of
  // playing one of the directions.
  switch (animType) {
    case AnimType::HIDE:
      return hiding;
    case AnimType::SHOW:
      return showing;
  }
  throw ArgumentOutOfRange("animType", static_cast<long long>(animType));
}

// The sequence every family uses: on-start step, delay, one tween, loops, link, completion.
template <class V>
PT::Sequence Build(Platform::GameObject& object, const Params<V>& p, std::function<void()> onStart, PT::Tweener tween,
                   std::function<void()> onComplete) {
  PT::Sequence seq = PT::NewSequence(object.world());
  // The tween is built with an end value and a duration only, so the start step is what puts the
  // target at its from value.
  seq.OnStart(std::move(onStart))
      .SetDelay(p.delay)
      .Append(tween.SetEase(p.ease))
      .SetLoops(p.loops, p.loopType)
      .SetLink(object)
      .OnComplete(std::move(onComplete));
  return seq;
}

}  // namespace

void DOTweenSetting::StartDOMove(AnimType animType) {
  const auto p = Pick(animType, DOTS_PARAMS(showing, Move, MoveFromVector3, MoveToVector3),
                      DOTS_PARAMS(hiding, Move, MoveFromVector3, MoveToVector3));
  // A weak handle, tested in the handler: the sequence holds the handler and must not reach a
  // component that has been destroyed.
  Platform::Ref<DOTweenSetting> self(this);
  auto done = [self] {
    if (!self) return;
    self->compMove = true;
    self->CheckCompAnim();
  };
  Platform::GameObject& o = *gameObject();
  switch (_useTranType) {
    case TranType::TRAN: {
      // The transform is held weakly for the same reason, and from is copied because p ends with
      // this call.
      Platform::Ref<Platform::Transform> t(transform());
      const Vector3 from = p.from;
      sequenceForMove = Build(
          o, p,
          [t, from] {
            if (t) t->localPosition = from;
          },
          PT::DOMove(*transform(), p.to, p.duration), done);
      return;
    }
    case TranType::RECT_TRAN: {
      auto& rect = Need(dynamic_cast<Platform::RectTransform*>(transform()), o, "a rect (RECT_TRAN)");
      Platform::Ref<Platform::RectTransform> r(&rect);
      // A UI element moves in two dimensions, so the z of both ends is dropped.
      const Platform::Vector2 from{p.from.x, p.from.y};
      sequenceForMove = Build(
          o, p,
          [r, from] {
            if (r) r->anchoredPosition = from;
          },
          PT::DOAnchorPos(rect, {p.to.x, p.to.y}, p.duration), done);
      return;
    }
  }
  // CheckParts has already refused such values before the lock was taken; this guards the switch
  // itself.
  BadTranType(_useTranType);
}

void DOTweenSetting::StartDORotate(AnimType animType) {
  const auto p = Pick(animType, DOTS_PARAMS(showing, Rotate, RotateFromVector3, RotateToVector3),
                      DOTS_PARAMS(hiding, Rotate, RotateFromVector3, RotateToVector3));
  Platform::Ref<DOTweenSetting> self(this);
  auto done = [self] {
    if (!self) return;
    self->compRotate = true;
    self->CheckCompAnim();
  };
  Platform::Ref<Platform::Transform> t(transform());
  const Vector3 from = p.from;
  // One start step serves both cases below, since the start angles are written to the local
  // rotation for either kind of object.
  auto onStart = [t, from] {
    if (t) t->localEulerAngles = from;
  };
  switch (_useTranType) {
    case TranType::TRAN:
      sequenceForRotate = Build(*gameObject(), p, onStart, PT::DORotate(*transform(), p.to, p.duration), done);
      return;
    case TranType::RECT_TRAN:
      sequenceForRotate = Build(*gameObject(), p, onStart, PT::DOLocalRotate(*transform(), p.to, p.duration), done);
      return;
  }
  BadTranType(_useTranType);
}

void DOTweenSetting::StartDOScale(AnimType animType) {
  const auto p = Pick(animType, DOTS_PARAMS(showing, Scale, ScaleFromVector3, ScaleToVector3),
                      DOTS_PARAMS(hiding, Scale, ScaleFromVector3, ScaleToVector3));
  // Both kinds of object scale through the same call, so there is no switch to catch a bad value
  // and it is tested here.
  if (_useTranType != TranType::TRAN && _useTranType != TranType::RECT_TRAN) BadTranType(_useTranType);
  Platform::Ref<DOTweenSetting> self(this);
  auto done = [self] {
    if (!self) return;
    self->compScale = true;
    self->CheckCompAnim();
  };
  Platform::Ref<Platform::Transform> t(transform());
  const Vector3 from = p.from;
  sequenceForScale = Build(
      *gameObject(), p,
      [t, from] {
        if (t) t->localScale = from;
      },
      PT::DOScale(*transform(), p.to, p.duration), done);
}

void DOTweenSetting::StartDOFade(AnimType animType) {
  const auto p = Pick(animType, DOTS_PARAMS(showing, Fade, FadeFromAlphaValue, FadeToAlphaValue),
                      DOTS_PARAMS(hiding, Fade, FadeFromAlphaValue, FadeToAlphaValue));
  Platform::Ref<DOTweenSetting> self(this);
  auto done = [self] {
    if (!self) return;
    self->compFade = true;
    self->CheckCompAnim();
  };
  Platform::GameObject& o = *gameObject();
  // Resolved once, so the start step and the tween act on the same part.
  const FadeTarget target = FadeTargetOf(_useTranType, _useCanvasGroupForFade, o);
  // Weakly held: the sequence's start may come after the target has gone.
  Platform::Ref<Platform::SpriteRenderer> sprite(target.sprite);
  Platform::Ref<Platform::CanvasGroup> group(target.group);
  Platform::Ref<Platform::Image> image(target.image);
  // Get gives null for a part that is gone, and SetAlpha then skips it.
  auto reset = [sprite, group, image, from = p.from] { SetAlpha({sprite.Get(), group.Get(), image.Get()}, from); };
  // The last branch needs no test: FadeTargetOf has thrown unless one part was found, so with no
  // sprite and no group the image is set.
  PT::Tweener tween = target.sprite  ? PT::DOFade(*target.sprite, p.to, p.duration)
                      : target.group ? PT::DOFade(*target.group, p.to, p.duration)
                                     : PT::DOFade(*target.image, p.to, p.duration);
  sequenceForFade = Build(o, p, reset, std::move(tween), done);
}

#undef DOTS_PARAMS

// ---- value capture (tooling) ----

Vector3 DOTweenSetting::CurrentMove() const {
  // Reads the same property that the move sequence writes at its start, so a captured value can be
  // used as a from value. For a rect z is always 0.
  switch (_useTranType) {
    case TranType::TRAN:
      return transform()->localPosition;
    case TranType::RECT_TRAN: {
      auto& rect = Need(dynamic_cast<Platform::RectTransform*>(transform()), *gameObject(), "a rect (RECT_TRAN)");
      return {rect.anchoredPosition.x, rect.anchoredPosition.y, 0};
    }
  }
  BadTranType(_useTranType);
}

// Throws like a fade would when the part is missing, which is why CheckParts can use it as a test.
float DOTweenSetting::CurrentAlpha() const {
  return AlphaOf(FadeTargetOf(_useTranType, _useCanvasGroupForFade, *gameObject()));
}

// Move and alpha captures depend on _useTranType and throw when the part is missing, leaving the
// field unchanged; rotate and scale captures read the transform directly for either kind.
void DOTweenSetting::SetShowingMoveFromVector3() { _showingMoveFromVector3 = CurrentMove(); }
void DOTweenSetting::SetShowingMoveToVector3() { _showingMoveToVector3 = CurrentMove(); }
void DOTweenSetting::SetShowingRotateFromVector3() { _showingRotateFromVector3 = transform()->localEulerAngles; }
void DOTweenSetting::SetShowingRotateToVector3() { _showingRotateToVector3 = transform()->localEulerAngles; }
void DOTweenSetting::SetShowingScaleFromVector3() { _showingScaleFromVector3 = transform()->localScale; }
void DOTweenSetting::SetShowingScaleToVector3() { _showingScaleToVector3 = transform()->localScale; }
void DOTweenSetting::SetShowingFadeFromAlphaValue() { _showingFadeFromAlphaValue = CurrentAlpha(); }
void DOTweenSetting::SetShowingFadeToAlphaValue() { _showingFadeToAlphaValue = CurrentAlpha(); }
void DOTweenSetting::SetHidingMoveFromVector3() { _hidingMoveFromVector3 = CurrentMove(); }
void DOTweenSetting::SetHidingMoveToVector3() { _hidingMoveToVector3 = CurrentMove(); }
void DOTweenSetting::SetHidingRotateFromVector3() { _hidingRotateFromVector3 = transform()->localEulerAngles; }
void DOTweenSetting::SetHidingRotateToVector3() { _hidingRotateToVector3 = transform()->localEulerAngles; }
void DOTweenSetting::SetHidingScaleFromVector3() { _hidingScaleFromVector3 = transform()->localScale; }
void DOTweenSetting::SetHidingScaleToVector3() { _hidingScaleToVector3 = transform()->localScale; }
void DOTweenSetting::SetHidingFadeFromAlphaValue() { _hidingFadeFromAlphaValue = CurrentAlpha(); }
void DOTweenSetting::SetHidingFadeToAlphaValue() { _hidingFadeToAlphaValue = CurrentAlpha(); }

}  // namespace Brennik::Scripts::UI::Tween
