/*
 * Keeps a sliding window of recent inputs, publishes it, then judges it against the start of the
 * answer. A full match starts a wait that ends in the derived ClearMystery, which hands over to
 * PlayClearSequence. waiting_ and playing_ record the holds this puzzle has on the input gate, so
 * that OnDestroy gives back just those.
 */
#include "mystery/ChoosingMysteryBase.h"

#include <algorithm>
#include <stdexcept>

#include "items/Require.h"
#include "mystery/ClearSequence.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/rx/Scheduler.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::Mystery {
using Platform::Debug;

void ChoosingMysteryBase::TryClearMystery(State::StateName userInput) {
  // An empty answer could never be entered; say so rather than judge nonsense.
  if (choosingAnswer.empty()) throw std::invalid_argument(Platform::NeedsMessage(*this, "choosingAnswer is empty"));
  auto& gate = Item::Require(State::InputManager::Instance());
  // Disposing the timer also drops its release of the room-move hold, so the hold is lifted here;
  // otherwise an input during the wait could leave moves closed.
  gate.SetCanMoveRoom(true);
  if (ClearCoroutine) ClearCoroutine->Dispose();
  waiting_ = false;
  // A mistake does not empty the window. With answer A B C and window A B X, typing A, B, C gives
  // B X A, X A B and then A B C, which is complete.
  if (userAnswer.size() == choosingAnswer.size()) userAnswer.erase(userAnswer.begin());
  userAnswer.push_back(userInput);
  changeUserAnswerSubject.OnNext(userAnswer);
  switch (JudgeCorrectAnswer()) {
    case AnswerState::Complete:
      ClearCoroutine = WaitThenClear(
          waiting_, [this](float wait, std::function<void()> then) { return DelayMethod(wait, std::move(then)); },
          [this] { ClearMystery(); });
      return;
    case AnswerState::Correct:
      Debug::Log("Correct");
      return;
    case AnswerState::Mistake:
      Debug::Log("Mistake");
      return;
  }
}

ChoosingMysteryBase::AnswerState ChoosingMysteryBase::JudgeCorrectAnswer() {
  const std::size_t u = userAnswer.size();
  // Relies on the trimming in TryClearMystery: u must not exceed the answer's length, or begin() +
  // u would run past its end.
  if (!std::equal(userAnswer.begin(), userAnswer.end(), choosingAnswer.begin(), choosingAnswer.begin() + u))
    return AnswerState::Mistake;
  return u == choosingAnswer.size() ? AnswerState::Complete : AnswerState::Correct;
}

Platform::Disposable ChoosingMysteryBase::DelayMethod(float waitTime, std::function<void()> action) {
  return Platform::Rx::StartTimer(*this, waitTime, std::move(action));
}

void ChoosingMysteryBase::ContinuousPlayback(std::function<void()> onCompedAction) {
  PlayClipsInTurn(*this, clearClipSettings, std::move(onCompedAction));
}

void ChoosingMysteryBase::PlayClearSequence(std::optional<std::string_view> clearLog) {
  RunClearSequence(
      *this, misteryName, clearLog, [this](std::function<void()> done) { ContinuousPlayback(std::move(done)); },
      [this](bool playing) { playing_ = playing; });
}

void ChoosingMysteryBase::OnDestroy() { ReleasePuzzleHolds(waiting_, playing_); }

}  // namespace Brennik::Scripts::Mystery
