#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsWorld.h"
#include "hints/HintManager.h"
#include "hints/HintName.h"
#include "hints/HintReleaseManager.h"
#include "hints/RegisterHints.h"
#include "platform/save/KeyValueStore.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Hint::Testing {

// The hint fixture scene: four topics (Get_Milk: doGetMilk; Use_Milk: doUseMilk; Get_Hammer: no
// states; Get_Money: doGetMoney and doUseMoney), the menu button, the ad manager.
struct HintWorld : Ads::Testing::AdsWorld {
  explicit HintWorld(const std::string& settings = "{}", std::shared_ptr<Platform::KeyValueStore> store = nullptr)
      : AdsWorld(
            settings, [](Platform::ComponentRegistry& r) { RegisterHintsComponents(r); }, std::move(store)) {}

  void Load() { AdsWorld::Load("HintGame"); }
  HintManager& hints() { return *HintManager::Instance(); }
  HintReleaseManager& release() { return *HintReleaseManager::Instance(); }
  void SetState(State::StateName s, int v) { State::StateManager::Instance()->allStates[s] = v; }
  std::vector<int> SavedList(const std::string& key) { return h.store().LoadIntList(key); }
  // Opens the hint menu and waits for its animation.
  void OpenMenu() {
    ASSERT_TRUE(h.WaitInput());
    ASSERT_TRUE(h.Tap("OpenHintMenu"));
    ASSERT_TRUE(h.WaitInput());
    ASSERT_NE(h.Find("HintMenuPanel"), nullptr);
  }
  bool Active(const std::string& path) {
    auto* o = h.world().Find(path, true);
    return o && o->activeInHierarchy();
  }
};

inline std::vector<int> ListWith(std::initializer_list<std::pair<HintName, int>> set) {
  std::vector<int> v(26, 0);
  for (auto [name, value] : set) v[static_cast<std::size_t>(name)] = value;
  return v;
}

}  // namespace Brennik::Scripts::Hint::Testing
