#include "hints/HintReleaseManager.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Enum.h"
#include "state/SaveAccess.h"

namespace Brennik::Scripts::Hint {
namespace {

using Platform::Debug;
using Flags = State::NotifyDictionary<HintName, int>;

std::vector<int> ToList(const Flags& flags) {
  std::vector<int> out;
  out.reserve(flags.Count());
  for (const auto& [name, value] : flags) out.push_back(value);
  return out;
}

// Loads one saved list into `flags`; false when it must be re-created (the caller logs damage).
// A value that is not a list of ints counts as damaged, like one of the wrong length.
bool LoadList(const char* key, Flags& flags) {
  std::vector<int> saved;
  try {
    saved = State::Store().LoadIntList(key);
  } catch (const Platform::DamagedValue&) {
    return false;
  }
  if (saved.size() != Platform::Members<HintName>().size()) return false;
  for (const auto& m : Platform::Members<HintName>()) flags.Add(m.value, saved[static_cast<std::size_t>(m.value)]);
  return true;
}

void CreateNew(const char* key, Flags& flags) {
  Debug::Log("データ初期化開始");
  flags.Clear();
  for (const auto& m : Platform::Members<HintName>()) flags.Add(m.value, 0);
  State::Store().SaveIntList(key, ToList(flags));
  Debug::Log("データ初期化完了");
}

}  // namespace

void HintReleaseManager::Awake() {
  if (!SetSingleton()) return;
  try {
    Load();
  } catch (...) {
    // Lists read only in part must not be saved over the ones on disk.
    loadFailed_ = true;
    throw;
  }
  registered_ = true;
}

void HintReleaseManager::Load() {
  auto& store = State::Store();
  if (!store.HasKey(kHintKey)) {
    CreateNewHintStateData();
  } else if (!LoadList(kHintKey, hintReleaseStates)) {
    Debug::Log("データの破損を確認しました。再作成します。");
    CreateNewHintStateData();
  }
  if (!store.HasKey(kAnswerKey)) {
    CreateNewAnswerStateData();
  } else if (!LoadList(kAnswerKey, answerReleaseStates)) {
    Debug::Log("データの破損を確認しました。再作成します。");
    CreateNewAnswerStateData();
  }
}

void HintReleaseManager::CreateNewHintStateData() { CreateNew(kHintKey, hintReleaseStates); }
void HintReleaseManager::CreateNewAnswerStateData() { CreateNew(kAnswerKey, answerReleaseStates); }

void HintReleaseManager::SaveHintReleaseStates() {
  if (!loadFailed_) State::Store().SaveIntList(kHintKey, ToList(hintReleaseStates));
}
void HintReleaseManager::SaveAnswerReleaseStates() {
  if (!loadFailed_) State::Store().SaveIntList(kAnswerKey, ToList(answerReleaseStates));
}

void HintReleaseManager::OnApplicationPause(bool paused) {
  Debug::Log("OnApplicationPause");
  if (!paused || !registered_) return;
  SaveHintReleaseStates();
  SaveAnswerReleaseStates();
}

void HintReleaseManager::OnApplicationQuit() {
  Debug::Log("OnApplicationQuit");
  if (!registered_) return;
  SaveHintReleaseStates();
  SaveAnswerReleaseStates();
}

}  // namespace Brennik::Scripts::Hint
