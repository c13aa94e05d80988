/*
 * Carries a solved puzzle from its complete answer to the room move, in two stages. WaitThenClear
 * holds room moves for a short time, then runs the puzzle's clear action, which leads to
 * RunClearSequence; that marks input as animating until the sounds end. Each stage reports its
 * hold to the puzzle through a flag, and ReleasePuzzleHolds uses these flags if the puzzle is
 * destroyed midway.
 */
#include "mystery/ClearSequence.h"

#include <string>

#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "rooms/MoveHandler.h"
#include "state/InputManager.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Mystery {

namespace {
constexpr float kClearWaitSeconds = 0.8f;
}

Platform::Disposable WaitThenClear(bool& waiting,
                                   const std::function<Platform::Disposable(float, std::function<void()>)>& delayMethod,
                                   std::function<void()> clearMystery) {
  Platform::Debug::Log("Complete");
  Item::Require(State::InputManager::Instance()).SetCanMoveRoom(false);
  waiting = true;
  // The timer is bound to the puzzle, which owns `waiting`: it cannot outlive the flag.
  return delayMethod(kClearWaitSeconds, [&waiting, clearMystery = std::move(clearMystery)] {
    // The flag drops before clearMystery runs, so a puzzle destroyed during its clear sequence
    // does not release the room-move hold a second time.
    waiting = false;
    Item::Require(State::InputManager::Instance()).SetCanMoveRoom(true);
    clearMystery();
  });
}

void RunClearSequence(Platform::Component& puzzle, State::StateName misteryName,
                      std::optional<std::string_view> clearLog,
                      const std::function<void(std::function<void()>)>& continuousPlayback,
                      const std::function<void(bool)>& onPlaying) {
  if (clearLog) Platform::Debug::Log(*clearLog);
  Item::Require(State::InputManager::Instance()).SetIsAnimating(true);
  onPlaying(true);
  Platform::Ref<Platform::Component> self(&puzzle);
  continuousPlayback([self, misteryName, onPlaying] {
    auto& store = Item::Require(State::StateManager::Instance());
    // Saved before the MoveHandler is looked up, so a puzzle without one keeps its solved flag
    // even though the lookup ends in an exception.
    store.allStates[misteryName] = 1;
    store.SaveStates();
    Item::Require(State::InputManager::Instance()).SetIsAnimating(false);
    onPlaying(false);
    if (!self) return;
    auto* handler = self->GetComponent<Room::MoveHandler>();
    if (!handler)
      throw Platform::MissingReference("\"" + self->gameObject()->Path() +
                                       "\": a puzzle's object needs a MoveHandler to move on when solved");
    handler->MoveRoom();
  });
}

void ReleasePuzzleHolds(bool waiting, bool playing) {
  auto* gate = State::InputManager::Registered();
  // With no gate registered there is nothing to give back, so destruction goes on quietly instead
  // of demanding an instance.
  if (!gate) return;
  if (waiting) gate->SetCanMoveRoom(true);
  if (playing) gate->SetIsAnimating(false);
}

}  // namespace Brennik::Scripts::Mystery
