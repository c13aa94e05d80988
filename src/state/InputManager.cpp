#include "state/InputManager.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Needs.h"

namespace Brennik::Scripts::State {

void InputManager::Awake() {
  if (!SetPersistentSingleton()) {
    // A later scene's copy: until it is gone at the end of the frame its event system would let
    // touches through a closed gate. Only the surviving gate switches input.
    if (Platform::GameObject* es = _eventSystemObj.Get()) es->SetActive(false);
  }
  lockObjectIDs.clear();
  // One finger only: our pointer input tracks a single pointer anyway.
  multiTouchEnabled_ = false;
}

void InputManager::SetCanInput(bool value) {
  canInput = value;
  ApplyToEventSystem();
}

void InputManager::SetIsAnimating(bool value) {
  isAnimating = value;
  EvaluateCanInput();
}

void InputManager::SetIsLoadingScene(bool value) {
  isLoadingScene = value;
  EvaluateCanInput();
}

void InputManager::SetIsLoadingRoom(bool value) {
  isLoadingRoom = value;
  EvaluateCanInput();
}

void InputManager::SetIsDestroyingRoom(bool value) {
  isDestroyingRoom = value;
  EvaluateCanInput();
}

void InputManager::SetCanMoveRoom(bool value) {
  canMoveRoom = value;
  EvaluateCanInput();
}

void InputManager::AddLockID(int lockObjectID) {
  if (std::find(lockObjectIDs.begin(), lockObjectIDs.end(), lockObjectID) != lockObjectIDs.end()) return;
  lockObjectIDs.push_back(lockObjectID);
  EvaluateCanInput();
}

void InputManager::RemoveLockID(int lockObjectID) {
  std::erase(lockObjectIDs, lockObjectID);
  EvaluateCanInput();
}

void InputManager::EvaluateCanInput() {
  if (!lockObjectIDs.empty() || isLoadingScene || isLoadingRoom || isDestroyingRoom)
    canInput = false;
  else
    canInput = !isAnimating;
  ApplyToEventSystem();
}

void InputManager::ApplyToEventSystem() {
  // Switched on every evaluation, also when the result has not changed.
  if (Platform::GameObject* es = _eventSystemObj.Get()) {
    es->SetActive(canInput);
    return;
  }
  Platform::Debug::LogError(
      Platform::NeedsMessage(*this, "_eventSystemObj is not set or was destroyed; input cannot be switched"));
}

}  // namespace Brennik::Scripts::State
