#pragma once
#include "hints/HintName.h"
#include "state/NotifyDictionary.h"
#include "state/Singleton.h"

namespace Brennik::Scripts::Hint {

// The release flags of every topic's hint and answer (1 = paid for with a rewarded video), saved
// as two lists of 26 ints under "hintReleaseStates" and "answerReleaseStates".
class HintReleaseManager : public State::Singleton<HintReleaseManager> {
 public:
  static constexpr const char* kHintKey = "hintReleaseStates";
  static constexpr const char* kAnswerKey = "answerReleaseStates";

  State::NotifyDictionary<HintName, int> hintReleaseStates;
  State::NotifyDictionary<HintName, int> answerReleaseStates;

  static HintReleaseManager* Instance() { return State::Singleton<HintReleaseManager>::Instance(); }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void SaveHintReleaseStates();
  void SaveAnswerReleaseStates();

 private:
  void Load();
  void CreateNewHintStateData();
  void CreateNewAnswerStateData();
  // A copy that found another registered must not save its empty lists over the real ones, nor
  // one whose load failed.
  bool registered_ = false;
  bool loadFailed_ = false;
};

}  // namespace Brennik::Scripts::Hint
