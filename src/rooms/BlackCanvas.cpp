#include "rooms/BlackCanvas.h"

#include <utility>

#include "items/PopupTween.h"
#include "items/Require.h"
#include "platform/core/World.h"
#include "state/InputManager.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Room {
namespace {

void EndSequence(const Platform::Ref<Platform::GameObject>& canvas) {
  Item::Require(State::InputManager::Instance()).SetIsAnimating(false);
  if (canvas) canvas->world().Destroy(canvas.Get());
}

template <class Start>
void WithPopup(const Platform::Ref<Platform::GameObject>& canvas, Start&& start) {
  try {
    start(Item::PopupTween(*canvas));
  } catch (...) {
    EndSequence(canvas);
    throw;
  }
}

}  // namespace

void ShowBlackCanvas(const Platform::Ref<Platform::GameObject>& canvas, std::function<void()> onShown) {
  WithPopup(canvas, [&](UI::Tween::DOTweenSetting& tween) {
    // A template that shows by itself would start again without `onShown`, and the sequence
    // (holding the gate) would never go on.
    tween.ChangeToNotAutoStart();
    tween.StartShowingTweens(std::move(onShown));
  });
}

void HideBlackCanvas(const Platform::Ref<Platform::GameObject>& canvas) {
  WithPopup(canvas, [&canvas](UI::Tween::DOTweenSetting& tween) {
    tween.StartHidingTweens([canvas] { EndSequence(canvas); });
  });
}

}  // namespace Brennik::Scripts::Room
