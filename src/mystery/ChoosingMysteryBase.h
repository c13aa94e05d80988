#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mystery/ClearClipSetting.h"
#include "platform/core/Disposable.h"
#include "platform/core/Enum.h"
#include "platform/data/Codec.h"
#include "platform/rx/Subject.h"
#include "rooms/IMysteryBase.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Mystery {

// A puzzle solved by tapping its symbols in order. It keeps the most recent inputs, as many as the
// answer is long, publishes them after every input and is complete when they equal the answer;
// then, as the combination puzzles, a 0.8 s wait, the clear sequence and the move.
class ChoosingMysteryBase : public State::SerializedComponent, public Room::IMysteryBase {
 public:
  using ClearClipSetting = Mystery::ClearClipSetting;
  enum class AnswerState { Mistake = 0, Correct = 1, Complete = 2 };

  Platform::Rx::Subject<std::vector<State::StateName>> changeUserAnswerSubject;
  State::StateName misteryName = State::StateName::NoSet;
  std::vector<ClearClipSetting> clearClipSettings;
  std::vector<State::StateName> choosingAnswer;
  // The most recent inputs, oldest first; never longer than choosingAnswer; not saved.
  std::vector<State::StateName> userAnswer;
  std::optional<Platform::Disposable> ClearCoroutine;

  template <class C>
  static void Fields(Platform::FieldList<C>& f) {
    f.Add("misteryName", &ChoosingMysteryBase::misteryName)
        .Add("clearClipSettings", &ChoosingMysteryBase::clearClipSettings)
        .Add("choosingAnswer", &ChoosingMysteryBase::choosingAnswer);
  }

  // Publishes the live userAnswer list (not a copy) after every input, before the judgement.
  Platform::Rx::Subject<std::vector<State::StateName>>& OnChangeUserAnswer() { return changeUserAnswerSubject; }

  void TryClearMystery(State::StateName userInput) override;

  void OnDestroy() override;

 protected:
  virtual void ClearMystery() = 0;
  void ContinuousPlayback(std::function<void()> onCompedAction);
  void PlayClearSequence(std::optional<std::string_view> clearLog);

 private:
  AnswerState JudgeCorrectAnswer();
  Platform::Disposable DelayMethod(float waitTime, std::function<void()> action);
  bool waiting_ = false;
  bool playing_ = false;
};

inline constexpr Platform::EnumEntry<ChoosingMysteryBase::AnswerState> kChoosingAnswerStateMembers[] = {
    {ChoosingMysteryBase::AnswerState::Mistake, "Mistake"},
    {ChoosingMysteryBase::AnswerState::Correct, "Correct"},
    {ChoosingMysteryBase::AnswerState::Complete, "Complete"}};
constexpr std::span<const Platform::EnumEntry<ChoosingMysteryBase::AnswerState>> EnumMembers(
    ChoosingMysteryBase::AnswerState) {
  return kChoosingAnswerStateMembers;
}

}  // namespace Brennik::Scripts::Mystery
