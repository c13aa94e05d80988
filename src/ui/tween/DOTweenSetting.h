#pragma once
#include <functional>
#include <span>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Scripts::UI::Tween {

// The animation families a direction runs, as a set of flags (MOVE + FADE = 18).
enum class TweenType { MOVE = 2, ROTATE = 4, SCALE = 8, FADE = 16 };
inline constexpr Platform::EnumEntry<TweenType> kTweenTypeMembers[] = {
    {TweenType::MOVE, "MOVE"}, {TweenType::ROTATE, "ROTATE"}, {TweenType::SCALE, "SCALE"}, {TweenType::FADE, "FADE"}};
constexpr std::span<const Platform::EnumEntry<TweenType>> EnumMembers(TweenType) { return kTweenTypeMembers; }
constexpr bool EnumIsFlags(TweenType) { return true; }
constexpr bool HasFlag(TweenType set, TweenType flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }
constexpr TweenType operator|(TweenType a, TweenType b) {
  return static_cast<TweenType>(static_cast<int>(a) | static_cast<int>(b));
}

// TRAN: a sprite object (transform, sprite colour). RECT_TRAN: a UI element (anchored position,
// local rotation and scale, group opacity or image colour).
enum class TranType { TRAN = 0, RECT_TRAN = 1 };
inline constexpr Platform::EnumEntry<TranType> kTranTypeMembers[] = {{TranType::TRAN, "TRAN"},
                                                                     {TranType::RECT_TRAN, "RECT_TRAN"}};
constexpr std::span<const Platform::EnumEntry<TranType>> EnumMembers(TranType) { return kTranTypeMembers; }

enum class AnimType { SHOW = 0, HIDE = 1 };
inline constexpr Platform::EnumEntry<AnimType> kAnimTypeMembers[] = {{AnimType::SHOW, "SHOW"},
                                                                     {AnimType::HIDE, "HIDE"}};
constexpr std::span<const Platform::EnumEntry<AnimType>> EnumMembers(AnimType) { return kAnimTypeMembers; }

// Shows and hides its object with the families the editor data selects for each direction
// (move, rotate, scale, fade), holding its lock ID in the input gate while any of them runs.
// Puts the object in its showing start state when created and, unless told not to, starts
// showing before its first frame.
class DOTweenSetting : public Platform::Component {
 public:
  TranType _useTranType = TranType::TRAN;
  bool _useCanvasGroupForFade = false;
  bool _doAutoStartShowing = true;
  TweenType _useShowingTweenType{};
  float _showingStartDelayForMove = 0;
  float _showingDurationForMove = 0.5f;
  int _showingLoopsForMove = 1;
  Platform::Tween::LoopType _showingLoopTypeForMove = Platform::Tween::LoopType::Restart;
  Platform::Vector3 _showingMoveFromVector3{};
  Platform::Vector3 _showingMoveToVector3{};
  Platform::Tween::Ease _showingEaseTypeForMove = Platform::Tween::kDefaultEase;
  float _showingStartDelayForRotate = 0;
  float _showingDurationForRotate = 0.5f;
  int _showingLoopsForRotate = 1;
  Platform::Tween::LoopType _showingLoopTypeForRotate = Platform::Tween::LoopType::Restart;
  Platform::Vector3 _showingRotateFromVector3{};
  Platform::Vector3 _showingRotateToVector3{};
  Platform::Tween::Ease _showingEaseTypeForRotate = Platform::Tween::kDefaultEase;
  float _showingStartDelayForScale = 0;
  float _showingDurationForScale = 0.5f;
  int _showingLoopsForScale = 1;
  Platform::Tween::LoopType _showingLoopTypeForScale = Platform::Tween::LoopType::Restart;
  Platform::Vector3 _showingScaleFromVector3{1, 1, 1};
  Platform::Vector3 _showingScaleToVector3{1, 1, 1};
  Platform::Tween::Ease _showingEaseTypeForScale = Platform::Tween::kDefaultEase;
  float _showingStartDelayForFade = 0;
  float _showingDurationForFade = 0.5f;
  int _showingLoopsForFade = 1;
  Platform::Tween::LoopType _showingLoopTypeForFade = Platform::Tween::LoopType::Restart;
  float _showingFadeFromAlphaValue = 1;
  float _showingFadeToAlphaValue = 1;
  Platform::Tween::Ease _showingEaseTypeForFade = Platform::Tween::kDefaultEase;
  TweenType _useHidingTweenType{};
  float _hidingStartDelayForMove = 0;
  float _hidingDurationForMove = 0.5f;
  int _hidingLoopsForMove = 1;
  Platform::Tween::LoopType _hidingLoopTypeForMove = Platform::Tween::LoopType::Restart;
  Platform::Vector3 _hidingMoveFromVector3{};
  Platform::Vector3 _hidingMoveToVector3{};
  Platform::Tween::Ease _hidingEaseTypeForMove = Platform::Tween::kDefaultEase;
  float _hidingStartDelayForRotate = 0;
  float _hidingDurationForRotate = 0.5f;
  int _hidingLoopsForRotate = 1;
  Platform::Tween::LoopType _hidingLoopTypeForRotate = Platform::Tween::LoopType::Restart;
  Platform::Vector3 _hidingRotateFromVector3{};
  Platform::Vector3 _hidingRotateToVector3{};
  Platform::Tween::Ease _hidingEaseTypeForRotate = Platform::Tween::kDefaultEase;
  float _hidingStartDelayForScale = 0;
  float _hidingDurationForScale = 0.5f;
  int _hidingLoopsForScale = 1;
  Platform::Tween::LoopType _hidingLoopTypeForScale = Platform::Tween::LoopType::Restart;
  Platform::Vector3 _hidingScaleFromVector3{1, 1, 1};
  Platform::Vector3 _hidingScaleToVector3{1, 1, 1};
  Platform::Tween::Ease _hidingEaseTypeForScale = Platform::Tween::kDefaultEase;
  float _hidingStartDelayForFade = 0;
  float _hidingDurationForFade = 0.5f;
  int _hidingLoopsForFade = 1;
  Platform::Tween::LoopType _hidingLoopTypeForFade = Platform::Tween::LoopType::Restart;
  float _hidingFadeFromAlphaValue = 1;
  float _hidingFadeToAlphaValue = 1;
  Platform::Tween::Ease _hidingEaseTypeForFade = Platform::Tween::kDefaultEase;

  // The sequence last started for each family; empty handles until the first start.
  Platform::Tween::Sequence sequenceForMove, sequenceForRotate, sequenceForScale, sequenceForFade;
  // True while the family is not running.
  bool compMove = true, compRotate = true, compScale = true, compFade = true;
  std::function<void()> onCompedAction;

  static void Fields(Platform::FieldList<DOTweenSetting>& f) {
    f.Add("_useTranType", &DOTweenSetting::_useTranType);
    f.Add("_useCanvasGroupForFade", &DOTweenSetting::_useCanvasGroupForFade);
    f.Add("_doAutoStartShowing", &DOTweenSetting::_doAutoStartShowing);
    f.Add("_useShowingTweenType", &DOTweenSetting::_useShowingTweenType);
    f.Add("_showingStartDelayForMove", &DOTweenSetting::_showingStartDelayForMove);
    f.Add("_showingDurationForMove", &DOTweenSetting::_showingDurationForMove);
    f.Add("_showingLoopsForMove", &DOTweenSetting::_showingLoopsForMove);
    f.Add("_showingLoopTypeForMove", &DOTweenSetting::_showingLoopTypeForMove);
    f.Add("_showingMoveFromVector3", &DOTweenSetting::_showingMoveFromVector3);
    f.Add("_showingMoveToVector3", &DOTweenSetting::_showingMoveToVector3);
    f.Add("_showingEaseTypeForMove", &DOTweenSetting::_showingEaseTypeForMove);
    f.Add("_showingStartDelayForRotate", &DOTweenSetting::_showingStartDelayForRotate);
    f.Add("_showingDurationForRotate", &DOTweenSetting::_showingDurationForRotate);
    f.Add("_showingLoopsForRotate", &DOTweenSetting::_showingLoopsForRotate);
    f.Add("_showingLoopTypeForRotate", &DOTweenSetting::_showingLoopTypeForRotate);
    f.Add("_showingRotateFromVector3", &DOTweenSetting::_showingRotateFromVector3);
    f.Add("_showingRotateToVector3", &DOTweenSetting::_showingRotateToVector3);
    f.Add("_showingEaseTypeForRotate", &DOTweenSetting::_showingEaseTypeForRotate);
    f.Add("_showingStartDelayForScale", &DOTweenSetting::_showingStartDelayForScale);
    f.Add("_showingDurationForScale", &DOTweenSetting::_showingDurationForScale);
    f.Add("_showingLoopsForScale", &DOTweenSetting::_showingLoopsForScale);
    f.Add("_showingLoopTypeForScale", &DOTweenSetting::_showingLoopTypeForScale);
    f.Add("_showingScaleFromVector3", &DOTweenSetting::_showingScaleFromVector3);
    f.Add("_showingScaleToVector3", &DOTweenSetting::_showingScaleToVector3);
    f.Add("_showingEaseTypeForScale", &DOTweenSetting::_showingEaseTypeForScale);
    f.Add("_showingStartDelayForFade", &DOTweenSetting::_showingStartDelayForFade);
    f.Add("_showingDurationForFade", &DOTweenSetting::_showingDurationForFade);
    f.Add("_showingLoopsForFade", &DOTweenSetting::_showingLoopsForFade);
    f.Add("_showingLoopTypeForFade", &DOTweenSetting::_showingLoopTypeForFade);
    f.Add("_showingFadeFromAlphaValue", &DOTweenSetting::_showingFadeFromAlphaValue);
    f.Add("_showingFadeToAlphaValue", &DOTweenSetting::_showingFadeToAlphaValue);
    f.Add("_showingEaseTypeForFade", &DOTweenSetting::_showingEaseTypeForFade);
    f.Add("_useHidingTweenType", &DOTweenSetting::_useHidingTweenType);
    f.Add("_hidingStartDelayForMove", &DOTweenSetting::_hidingStartDelayForMove);
    f.Add("_hidingDurationForMove", &DOTweenSetting::_hidingDurationForMove);
    f.Add("_hidingLoopsForMove", &DOTweenSetting::_hidingLoopsForMove);
    f.Add("_hidingLoopTypeForMove", &DOTweenSetting::_hidingLoopTypeForMove);
    f.Add("_hidingMoveFromVector3", &DOTweenSetting::_hidingMoveFromVector3);
    f.Add("_hidingMoveToVector3", &DOTweenSetting::_hidingMoveToVector3);
    f.Add("_hidingEaseTypeForMove", &DOTweenSetting::_hidingEaseTypeForMove);
    f.Add("_hidingStartDelayForRotate", &DOTweenSetting::_hidingStartDelayForRotate);
    f.Add("_hidingDurationForRotate", &DOTweenSetting::_hidingDurationForRotate);
    f.Add("_hidingLoopsForRotate", &DOTweenSetting::_hidingLoopsForRotate);
    f.Add("_hidingLoopTypeForRotate", &DOTweenSetting::_hidingLoopTypeForRotate);
    f.Add("_hidingRotateFromVector3", &DOTweenSetting::_hidingRotateFromVector3);
    f.Add("_hidingRotateToVector3", &DOTweenSetting::_hidingRotateToVector3);
    f.Add("_hidingEaseTypeForRotate", &DOTweenSetting::_hidingEaseTypeForRotate);
    f.Add("_hidingStartDelayForScale", &DOTweenSetting::_hidingStartDelayForScale);
    f.Add("_hidingDurationForScale", &DOTweenSetting::_hidingDurationForScale);
    f.Add("_hidingLoopsForScale", &DOTweenSetting::_hidingLoopsForScale);
    f.Add("_hidingLoopTypeForScale", &DOTweenSetting::_hidingLoopTypeForScale);
    f.Add("_hidingScaleFromVector3", &DOTweenSetting::_hidingScaleFromVector3);
    f.Add("_hidingScaleToVector3", &DOTweenSetting::_hidingScaleToVector3);
    f.Add("_hidingEaseTypeForScale", &DOTweenSetting::_hidingEaseTypeForScale);
    f.Add("_hidingStartDelayForFade", &DOTweenSetting::_hidingStartDelayForFade);
    f.Add("_hidingDurationForFade", &DOTweenSetting::_hidingDurationForFade);
    f.Add("_hidingLoopsForFade", &DOTweenSetting::_hidingLoopsForFade);
    f.Add("_hidingLoopTypeForFade", &DOTweenSetting::_hidingLoopTypeForFade);
    f.Add("_hidingFadeFromAlphaValue", &DOTweenSetting::_hidingFadeFromAlphaValue);
    f.Add("_hidingFadeToAlphaValue", &DOTweenSetting::_hidingFadeToAlphaValue);
    f.Add("_hidingEaseTypeForFade", &DOTweenSetting::_hidingEaseTypeForFade);
  }

  // Registers the lock ID, keeps the callback and starts the showing families. The callback runs
  // once every family has completed, right after the lock ID is released.
  void StartShowingTweens(std::function<void()> onCompedAction = nullptr);
  // Completes whatever still runs, applies the hiding start values, then as StartShowingTweens.
  void StartHidingTweens(std::function<void()> onCompedAction = nullptr);
  // Call right after creating the object, before its first frame, to start showing yourself.
  void ChangeToNotAutoStart();

  // Preview buttons of the tooling.
  void StartShowingTweensButton() { StartShowingTweens(); }
  void StartHidingTweensButton() { StartHidingTweens(); }

  // Copy the current value of the family's target into the field of the same name.
  void SetShowingMoveFromVector3();
  void SetShowingMoveToVector3();
  void SetShowingRotateFromVector3();
  void SetShowingRotateToVector3();
  void SetShowingScaleFromVector3();
  void SetShowingScaleToVector3();
  void SetShowingFadeFromAlphaValue();
  void SetShowingFadeToAlphaValue();
  void SetHidingMoveFromVector3();
  void SetHidingMoveToVector3();
  void SetHidingRotateFromVector3();
  void SetHidingRotateToVector3();
  void SetHidingScaleFromVector3();
  void SetHidingScaleToVector3();
  void SetHidingFadeFromAlphaValue();
  void SetHidingFadeToAlphaValue();

  // The lock ID: the instance ID of this object, shared by every component on it.
  int LockID() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitObjectForShow();
  void InitObjectForHide();
  // Clears the completion flag of each family of `use` and starts it, in the order move, rotate,
  // scale, fade.
  void StartFamilies(TweenType use, AnimType animType);
  void StartDOMove(AnimType animType);
  void StartDORotate(AnimType animType);
  void StartDOScale(AnimType animType);
  void StartDOFade(AnimType animType);
  void RegisterLockID();
  void RemoveLockID();
  void CheckCompAnim();

  // Throws, naming the object and the part, when the families of `use` lack what they act on;
  // called before the lock is taken so that a request that cannot start leaves input open.
  void CheckParts(TweenType use) const;
  // The current values the capture operations read.
  Platform::Vector3 CurrentMove() const;
  float CurrentAlpha() const;
  // Start values written at creation and at the start of a hide.
  void ApplyInitMove(Platform::Vector3 v);
  void ApplyAlpha(float alpha);
};

}  // namespace Brennik::Scripts::UI::Tween
