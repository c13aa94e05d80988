#include "rooms/GiveMilkAnim.h"

#include "audio/AudioManager.h"
#include "items/PopupTween.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "platform/rx/Scheduler.h"
#include "state/InputManager.h"
#include "state/StateManager.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Room {

void GiveMilkAnim::OnPushed() {
  if (!IsValidTouch()) {
    Platform::Debug::Log("Invalid");
    return;
  }
  StartAnim();
}

void GiveMilkAnim::StartAnim() {
  // Checked before the gate closes: a sequence that cannot run must not lock input for good.
  if (!_blackCanvasPrefab || !_milkSpriteRen) {
    Platform::Debug::LogError("GiveMilkAnim on \"" + gameObject()->Path() +
                              "\": _blackCanvasPrefab and _milkSpriteRen must be set");
    return;
  }
  Item::Require(State::InputManager::Instance()).SetIsAnimating(true);
  Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(_putMilkClip);
  _milkSpriteRen->sprite = _milkSprite;
  blackCanvas = Platform::Instantiate(GetWorld(), _blackCanvasPrefab, nullptr);
  Platform::Rx::StartTimer(*this, 2.0,
                           [this] { Item::PopupTween(*blackCanvas).StartShowingTweens([this] { CompBlackout(); }); });
}

void GiveMilkAnim::CompBlackout() {
  auto& store = Item::Require(State::StateManager::Instance());
  store.allStates[State::StateName::doUseMilk] = 1;
  store.SaveStates();
  Platform::Rx::StartTimer(*this, 1.0, [this] {
    Platform::Ref<Platform::GameObject> canvas = blackCanvas;
    Item::PopupTween(*canvas).StartHidingTweens([canvas] {
      Item::Require(State::InputManager::Instance()).SetIsAnimating(false);
      if (canvas) canvas->world().Destroy(canvas.Get());
    });
  });
}

}  // namespace Brennik::Scripts::Room
