/*
 * Judges the stored states afresh on every input, so the order in which they were set does not
 * matter. A match starts a wait whose timer is kept in ClearCoroutine, then ClearMystery and the
 * shared clear sequence follow. The base supplies the delay and the sounds as callbacks and tracks
 * its gate holds in two flags for OnDestroy.
 */
#include "mystery/CombinationMysteryBase.h"

#include "items/Require.h"
#include "mystery/ClearSequence.h"
#include "platform/core/Debug.h"
#include "platform/rx/Scheduler.h"
#include "state/InputManager.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Mystery {
using Platform::Debug;

void CombinationMysteryBase::TryClearMystery(State::StateName /*userInput*/) {
  auto& gate = Item::Require(State::InputManager::Instance());
  gate.SetCanMoveRoom(true);
  // The old timer must go before judging: if the new input spoils the answer, it would otherwise
  // still fire and clear the puzzle.
  if (ClearCoroutine) ClearCoroutine->Dispose();
  waiting_ = false;
  switch (JudgeCorrectAnswer()) {
    case AnswerState::Complete:
      ClearCoroutine = WaitThenClear(
          waiting_, [this](float wait, std::function<void()> then) { return DelayMethod(wait, std::move(then)); },
          [this] { ClearMystery(); });
      return;
    case AnswerState::Mistake:
      Debug::Log("Mistake");
      return;
  }
}

CombinationMysteryBase::AnswerState CombinationMysteryBase::JudgeCorrectAnswer() {
  auto& states = Item::Require(State::StateManager::Instance()).allStates;
  // The first difference decides. With an answer of 2 and 1, stored values 2 and 0 fail at the
  // second entry; an empty answer set counts as complete.
  for (const auto& [state, value] : mysteryAnswerSet)
    if (states.Get(state) != value) return AnswerState::Mistake;
  return AnswerState::Complete;
}

Platform::Disposable CombinationMysteryBase::DelayMethod(float waitTime, std::function<void()> action) {
  Debug::Log("DelayMethod");
  return Platform::Rx::StartTimer(*this, waitTime, std::move(action));
}

void CombinationMysteryBase::ContinuousPlayback(std::function<void()> onCompedAction) {
  PlayClipsInTurn(*this, clearClipSettings, std::move(onCompedAction));
}

void CombinationMysteryBase::PlayClearSequence(std::optional<std::string_view> clearLog) {
  RunClearSequence(
      *this, misteryName, clearLog, [this](std::function<void()> done) { ContinuousPlayback(std::move(done)); },
      [this](bool playing) { playing_ = playing; });
}

void CombinationMysteryBase::OnDestroy() { ReleasePuzzleHolds(waiting_, playing_); }

}  // namespace Brennik::Scripts::Mystery
