#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/RegisterAudio.h"
#include "items/ItemPanelManager.h"
#include "items/RegisterItems.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/save/KeyValueStore.h"
#include "state/InputManager.h"
#include "state/RegisterState.h"
#include "state/StateManager.h"
#include "support/Harness.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Scripts::Testing {

// A harness on the rooms fixture folder with everything up to the item bar registered, and
// `more` for the folders above it.
inline Brennik::Testing::Harness::Options RoomsFixtureOptions(
    std::function<void(Platform::ComponentRegistry&)> more = nullptr) {
  Brennik::Testing::Harness::Options o;
  o.assets = MOOCAFE_FIXTURES_DIR "/rooms";
  o.registerComponents = [more](Platform::ComponentRegistry& r) {
    RegisterStateComponents(r);
    RegisterAudioComponents(r);
    RegisterUiTweenComponents(r);
    RegisterUiButtonsComponents(r);
    RegisterItemsComponents(r);
    if (more) more(r);
  };
  return o;
}

inline State::NotifyDictionary<State::StateName, int>& States() { return State::StateManager::Instance()->allStates; }
inline int StateOf(State::StateName s) { return States().Get(s); }
inline Item::ItemPanelManager& Bar() { return *Item::ItemPanelManager::Instance(); }
inline State::InputManager& Gate() { return *State::InputManager::Instance(); }

// What the save store holds under `key`, parsed (null when absent).
inline nlohmann::ordered_json Saved(Platform::KeyValueStore& store, const std::string& key) {
  auto text = store.LoadText(key);
  return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

}  // namespace Brennik::Scripts::Testing
