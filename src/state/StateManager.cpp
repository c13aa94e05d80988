#include "state/StateManager.h"

#include <string>

#include "platform/core/Debug.h"
#include "state/SaveAccess.h"

namespace Brennik::Scripts::State {
namespace {

using Platform::Debug;

constexpr const char* kAllStatesKey = "AllStates";
constexpr const char* kItemFirstGetStatesKey = "ItemFirstGetStates";

// A saved dictionary is usable only with exactly one entry per member. A value the store cannot
// read, a member left out or a name that is no member all count as damage.
template <class E, class V>
bool LoadComplete(const char* key, Platform::OrderedDict<E, V>& out) {
  try {
    out = Store().LoadDict<E, V>(key);
  } catch (const Platform::DamagedValue&) {
    return false;
  }
  if (out.Count() != Platform::Members<E>().size()) return false;
  for (const auto& m : Platform::Members<E>())
    if (!out.ContainsKey(m.value)) return false;
  return true;
}

}  // namespace

void StateManager::Awake() {
  if (!SetSingleton()) return;
  try {
    Load();
  } catch (...) {
    // What was read so far is partial: saving it would replace good progress on disk.
    loadFailed_ = true;
    throw;
  }
  loaded_ = true;
  // Progress is kept as it is made, so a crash or a killed process loses at most one frame.
  GetWorld().EveryEndOfFrame([this] { SaveIfChanged(); }).AddTo(this);
}

void StateManager::SaveIfChanged() {
  if (!loaded_ || allStates.WriteCount() == savedWrites_) return;
  try {
    SaveStates();
    saveFailing_ = false;
  } catch (const std::exception& e) {
    // Tried again next frame; said once, not sixty times a second.
    if (!saveFailing_) Debug::LogError(std::string("The progress could not be saved: ") + e.what());
    saveFailing_ = true;
  }
}

void StateManager::OnDestroy() {
  // Writes made after this frame's end-of-frame save (by objects destroyed before this one).
  SaveIfChanged();
}

void StateManager::Load() {
  auto& store = Store();
  if (!store.HasKey(kAllStatesKey)) {
    CreateNewStateData();
    CreateNewItemFirstGetData();
    return;
  }
  Platform::OrderedDict<StateName, int> saved;
  if (!LoadComplete(kAllStatesKey, saved)) {
    Debug::Log("データの破損を確認しました。再作成します。");
    CreateNewStateData();
    CreateNewItemFirstGetData();
    return;
  }
  for (const auto& m : Platform::Members<StateName>()) allStates.Add(m.value, saved.at(m.value));
  LoadItemFirstGetStates();
}

void StateManager::LoadItemFirstGetStates() {
  if (!Store().HasKey(kItemFirstGetStatesKey)) {
    CreateNewItemFirstGetData();
    return;
  }
  Platform::OrderedDict<ItemName, bool> saved;
  if (LoadComplete(kItemFirstGetStatesKey, saved)) {
    itemFirstGetStates = std::move(saved);
    return;
  }
  Debug::Log("アイテム初取得ステートデータの破損を確認しました。再作成します。");
  CreateNewItemFirstGetData();
}

void StateManager::SaveStates() {
  if (loadFailed_) return;
  const auto writes = allStates.WriteCount();
  Store().SaveDict(kAllStatesKey, allStates.Values());
  savedWrites_ = writes;
}

void StateManager::SaveItemFirstGetStates() {
  if (!loadFailed_) Store().SaveDict(kItemFirstGetStatesKey, itemFirstGetStates);
}

void StateManager::CreateNewStateData() {
  Debug::Log("データ初期化開始");
  allStates.Clear();
  for (const auto& m : Platform::Members<StateName>()) {
    Debug::Log("stateName: " + std::string(m.name));
    const int* special = _specialInitStates.TryGet(m.value);
    allStates.Add(m.value, special ? *special : 0);
  }
  SaveStates();
  Debug::Log("データ初期化完了");
}

void StateManager::CreateNewItemFirstGetData() {
  Debug::Log("アイテム取得データ初期化開始");
  itemFirstGetStates.Clear();
  for (const auto& m : Platform::Members<ItemName>()) {
    Debug::Log("itemName: " + std::string(m.name));
    itemFirstGetStates.Add(m.value, false);
  }
  SaveItemFirstGetStates();
  Debug::Log("アイテム取得データ初期化完了");
}

void StateManager::ManualChangeState() { allStates[changeStateName] = changeState; }

void StateManager::StatesLog() {
  for (const auto& [name, value] : allStates)
    Debug::Log(std::string(Platform::EnumName(name, "stateName")) + ": " + std::to_string(value));
}

void StateManager::OnApplicationPause(bool paused) {
  Debug::Log("OnApplicationPause");
  if (paused && loaded_) SaveStates();
}

void StateManager::OnApplicationQuit() {
  Debug::Log("OnApplicationQuit");
  if (loaded_) SaveStates();
}

}  // namespace Brennik::Scripts::State
