#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mystery/ClearClipSetting.h"
#include "platform/core/Disposable.h"
#include "platform/core/Enum.h"
#include "platform/core/OrderedDict.h"
#include "platform/data/Codec.h"
#include "rooms/IMysteryBase.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Mystery {

// A puzzle solved when every input state of its answer holds its value at once. A complete answer
// stands for 0.8 s (any further input abandons the wait and judges again), then the clear sequence
// plays, the solved flag is written and saved, and the puzzle's MoveHandler moves on.
class CombinationMysteryBase : public State::SerializedComponent, public Room::IMysteryBase {
 public:
  using ClearClipSetting = Mystery::ClearClipSetting;
  enum class AnswerState { Mistake = 0, Complete = 1 };

  State::StateName misteryName = State::StateName::NoSet;
  std::vector<ClearClipSetting> clearClipSettings;
  Platform::OrderedDict<State::StateName, int> mysteryAnswerSet;
  // The pending wait before the clear sequence; stays set after it has ended.
  std::optional<Platform::Disposable> ClearCoroutine;

  template <class C>
  static void Fields(Platform::FieldList<C>& f) {
    f.Add("misteryName", &CombinationMysteryBase::misteryName)
        .Add("clearClipSettings", &CombinationMysteryBase::clearClipSettings)
        .Add("mysteryAnswerSet", &CombinationMysteryBase::mysteryAnswerSet);
  }

  // The argument is not used: the judgement reads every input state from the store.
  void TryClearMystery(State::StateName userInput) override;

  void OnDestroy() override;

 protected:
  virtual void ClearMystery() = 0;
  void ContinuousPlayback(std::function<void()> onCompedAction);
  // The clear sequence the concrete puzzles share, with their log line (or none).
  void PlayClearSequence(std::optional<std::string_view> clearLog);

 private:
  AnswerState JudgeCorrectAnswer();
  Platform::Disposable DelayMethod(float waitTime, std::function<void()> action);
  bool waiting_ = false;
  bool playing_ = false;
};

inline constexpr Platform::EnumEntry<CombinationMysteryBase::AnswerState> kCombinationAnswerStateMembers[] = {
    {CombinationMysteryBase::AnswerState::Mistake, "Mistake"},
    {CombinationMysteryBase::AnswerState::Complete, "Complete"}};
constexpr std::span<const Platform::EnumEntry<CombinationMysteryBase::AnswerState>> EnumMembers(
    CombinationMysteryBase::AnswerState) {
  return kCombinationAnswerStateMembers;
}

}  // namespace Brennik::Scripts::Mystery
