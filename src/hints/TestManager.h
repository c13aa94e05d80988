#pragma once
#include "platform/data/Codec.h"
#include "state/Singleton.h"

namespace Brennik::Scripts::Hint {

// The hint buttons' test mode: every hint and answer opens at once, without a rewarded video.
// Survives scene changes. The setting "hints.isTestMode", when present, overrides the editor value.
class TestManager : public State::Singleton<TestManager> {
 public:
  bool isTestMode = false;

  static void Fields(Platform::FieldList<TestManager>& f) { f.Add("isTestMode", &TestManager::isTestMode); }
  static TestManager* Instance() { return State::Singleton<TestManager>::Instance(); }

  void Awake() override;
};

}  // namespace Brennik::Scripts::Hint
