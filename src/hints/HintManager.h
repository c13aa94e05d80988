#pragma once
#include <vector>

#include "hints/HintName.h"
#include "platform/core/OrderedDict.h"
#include "platform/data/Codec.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Hint {

// Knows the current hint topic (the first one, in the game's order, that is not done yet) and
// opens the hint or answer panel of a topic.
class HintManager : public State::SerializedSingleton<HintManager> {
 public:
  struct MysteryInfo {
    HintName targetHintName = HintName::NoHint;
    // The topic is done when every one of these states holds exactly 1.
    std::vector<State::StateName> clearCheckStateNames;
    static void Fields(Platform::FieldList<MysteryInfo>& f) {
      f.Add("targetHintName", &MysteryInfo::targetHintName)
          .Add("clearCheckStateNames", &MysteryInfo::clearCheckStateNames);
    }
  };
  struct HintAnswerPrefabs {
    Platform::Template hintPrefab;
    Platform::Template answerPrefab;
    static void Fields(Platform::FieldList<HintAnswerPrefabs>& f) {
      f.Add("hintPrefab", &HintAnswerPrefabs::hintPrefab).Add("answerPrefab", &HintAnswerPrefabs::answerPrefab);
    }
  };

  Platform::Template _hintCanvasPrefab;
  std::vector<MysteryInfo> mysteryInfoList;
  Platform::OrderedDict<HintName, HintAnswerPrefabs> hintAnswerUI;

  static void Fields(Platform::FieldList<HintManager>& f) {
    f.Add("_hintCanvasPrefab", &HintManager::_hintCanvasPrefab)
        .Add("mysteryInfoList", &HintManager::mysteryInfoList)
        .Add("hintAnswerUI", &HintManager::hintAnswerUI);
  }

  static HintManager* Instance() { return State::SerializedSingleton<HintManager>::Instance(); }

  void Awake() override;

  // The current topic, computed afresh from the progress states; NoHint when every topic is done.
  HintName GetCurrenHintName() const;
  // Open the hint (answer) panel of a topic; NoHint opens nothing.
  void CreateHintUI(HintName targetHintName);
  void CreateAnswerUI(HintName targetHintName);

 private:
  int GetCurrentHintIndex() const;
  void CreatePanel(HintName targetHintName, bool answer);
};

}  // namespace Brennik::Scripts::Hint
