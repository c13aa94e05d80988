#pragma once
#include "platform/core/OrderedDict.h"
#include "platform/data/Codec.h"
#include "state/ItemName.h"
#include "state/NotifyDictionary.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::State {

// The progress of one game: a value per StateName and a first-get flag per ItemName, loaded from
// the save store when the component is created (before any other component's first frame) and
// saved at fixed moments. Belongs to the main-game scene; every load of it reads the save again.
class StateManager : public SerializedSingleton<StateManager> {
 public:
  // Initial values other than 0 for newly created progress.
  Platform::OrderedDict<StateName, int> _specialInitStates;
  // Target and value of ManualChangeState (a developer aid).
  StateName changeStateName = StateName::NoSet;
  int changeState = 0;

  NotifyDictionary<StateName, int> allStates;
  Platform::OrderedDict<ItemName, bool> itemFirstGetStates;

  static void Fields(Platform::FieldList<StateManager>& f) {
    f.Add("_specialInitStates", &StateManager::_specialInitStates)
        .Add("changeStateName", &StateManager::changeStateName)
        .Add("changeState", &StateManager::changeState);
  }

  static StateManager* Instance() { return SerializedSingleton<StateManager>::Instance(); }

  void SaveStates();
  void SaveItemFirstGetStates();
  void CreateNewStateData();
  void CreateNewItemFirstGetData();

  // Developer aids.
  void ManualChangeState();
  void StatesLog();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Load();
  void LoadItemFirstGetStates();
  // Only the registered store that loaded saves: a duplicate on its way out, or a store whose
  // load failed, holds nothing worth writing.
  bool loaded_ = false;
  bool loadFailed_ = false;
  // The write count of allStates at the last save; saving at the end of a frame only if it moved.
  std::uint64_t savedWrites_ = 0;
  bool saveFailing_ = false;
  void SaveIfChanged();
};

}  // namespace Brennik::Scripts::State
