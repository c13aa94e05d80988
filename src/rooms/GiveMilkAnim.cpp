/*
 * Runs the sequence as a chain of callbacks: a valid touch starts it, a 2 second timer begins the
 * fade in, full black writes the state, and a 1 second timer begins the fade out. The steps share
 * blackCanvas, which StartAnim must fill before either timer uses it. Input is closed at the start
 * and reopened by the canvas helpers.
 */
#include "rooms/GiveMilkAnim.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "platform/rx/Scheduler.h"
#include "rooms/BlackCanvas.h"
#include "state/InputManager.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Room {

void GiveMilkAnim::OnPushed() {
  if (!IsValidTouch()) {
    RefuseTouch();
    return;
  }
  StartAnim();
}

void GiveMilkAnim::StartAnim() {
  // Checked before the gate closes: a sequence that cannot run must not lock input for good.
  if (!_blackCanvasPrefab || !_milkSpriteRen) {
    Platform::Debug::LogError(Platform::NeedsMessage(*this, "_blackCanvasPrefab and _milkSpriteRen must be set"));
    return;
  }
  // EndSequence in BlackCanvas.cpp reopens the gate, after the fade out or when a fade throws.
  Item::Require(State::InputManager::Instance()).SetIsAnimating(true);
  Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(_putMilkClip);
  _milkSpriteRen->sprite = _milkSprite;
  blackCanvas = Platform::Instantiate(GetWorld(), _blackCanvasPrefab, nullptr);
  Platform::Rx::StartTimer(*this, 2.0, [this] { ShowBlackCanvas(blackCanvas, [this] { CompBlackout(); }); });
}

void GiveMilkAnim::CompBlackout() {
  auto& store = Item::Require(State::StateManager::Instance());
  store.allStates[State::StateName::doUseMilk] = 1;
  store.SaveStates();
  Platform::Rx::StartTimer(*this, 1.0, [this] { HideBlackCanvas(blackCanvas); });
}

}  // namespace Brennik::Scripts::Room
