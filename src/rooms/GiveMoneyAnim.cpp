#include "rooms/GiveMoneyAnim.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "platform/rx/Scheduler.h"
#include "rooms/BlackCanvas.h"
#include "rooms/MoveHandler.h"
#include "state/InputManager.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Room {

void GiveMoneyAnim::OnPushed() {
  if (!IsValidTouch()) {
    RefuseTouch();
    return;
  }
  StartAnim();
}

void GiveMoneyAnim::StartAnim() {
  // Checked before the gate closes: a sequence that cannot run must not lock input for good.
  if (!_blackCanvasPrefab || !_moneySpriteRen) {
    Platform::Debug::LogError(Platform::NeedsMessage(*this, "_blackCanvasPrefab and _moneySpriteRen must be set"));
    return;
  }
  Item::Require(State::InputManager::Instance()).SetIsAnimating(true);
  Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(_putMoneyClip);
  _moneySpriteRen->sprite = _moneySprite;
  blackCanvas = Platform::Instantiate(GetWorld(), _blackCanvasPrefab, nullptr);
  Platform::Rx::StartTimer(*this, 2.0, [this] { ShowBlackCanvas(blackCanvas, [this] { CompBlackout(); }); });
}

void GiveMoneyAnim::CompBlackout() {
  auto& store = Item::Require(State::StateManager::Instance());
  store.allStates[State::StateName::doUseMoney] = 1;
  store.SaveStates();
  Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(_putMilkClip);
  // Bound to the black canvas: this component goes with its room in the middle of the step.
  Platform::Ref<Platform::GameObject> canvas = blackCanvas;
  Platform::Ref<GiveMoneyAnim> self(this);
  auto timer = GetWorld().Service<Platform::Rx::Scheduler>().Timer(1.0, [canvas, self] {
    if (self) {
      auto* handler = self->GetComponent<MoveHandler>();
      if (!handler)
        Platform::Debug::LogError(Platform::NeedsMessage(*self, "no MoveHandler on the object; the room stays"));
      else
        handler->MoveRoom();
    }
    // From here on only the black canvas and the gate: the room is on its way out.
    if (canvas) HideBlackCanvas(canvas);
  });
  timer.AddTo(*blackCanvas);
}

}  // namespace Brennik::Scripts::Room
