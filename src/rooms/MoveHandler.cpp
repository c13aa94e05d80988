/*
 * Decides when its object can be tapped and carries out the room change. Start subscribes to the
 * listed states, so a change to one of them judges the collider again, and a click leads to
 * MoveRoom. Other code can call MoveRoom directly, and the same gate and state checks apply.
 */
#include "rooms/MoveHandler.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "rooms/RoomMove.h"
#include "state/EventTriggerExtension.h"
#include "state/InputManager.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Room {
using Platform::Debug;

void MoveHandler::Start() {
  // Returns before any subscription, so the collider keeps its own setting and only a direct
  // MoveRoom call moves.
  if (isCallAnotherScript) return;
  auto& states = Item::Require(State::StateManager::Instance()).allStates;
  for (State::StateName state : rejudgeValidColliderStates)
    observingActions.push_back(states.RegistCallback(state, [this](int) { JudgeValidCollider(); }));
  JudgeValidCollider();
  if (isInvalidTap) return;
  Platform::Ref<MoveHandler> self(this);
  State::EventTriggerExtension::AddEventListener(*gameObject(), Platform::EventTriggerType::PointerClick, [self] {
    if (self) self->MoveRoom();
  });
}

void MoveHandler::OnDestroy() {
  for (auto& handle : observingActions) handle.Dispose();
}

void MoveHandler::JudgeValidCollider() {
  auto* collider = GetComponent<Platform::BoxCollider2D>();
  if (!collider) return;
  // With isInvalidCollider false the list is ignored and the collider is switched on.
  if (isInvalidCollider && HoldsAny(invalidColliderStateSetList)) {
    collider->SetEnabled(false);
    return;
  }
  collider->SetEnabled(true);
}

void MoveHandler::MoveRoom() {
  Debug::Log("MoveRoom");
  auto& gate = Item::Require(State::InputManager::Instance());
  if (gate.IsLoadingRoom() || gate.IsDestroyingRoom()) return;
  if (needStateCheck && !HoldsAny(checkStateSetList)) return;
  // Checked before the flags are set, so a bad destination does not leave later moves blocked.
  if (!CheckDestination(nextRoom, *this, "nextRoom")) return;
  gate.SetIsDestroyingRoom(true);
  gate.SetIsLoadingRoom(true);
  Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(seClip);
  Debug::Log("Move to " + TemplateName(nextRoom));
  ReplaceRoom(nextRoom, *gameObject());
}

}  // namespace Brennik::Scripts::Room
