/*
 * Shared setup for the game-core tests: harness options with the state components registered, and
 * a reader for what was saved.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/ComponentRegistry.h"
#include "platform/save/KeyValueStore.h"
#include "state/RegisterState.h"
#include "support/Harness.h"

namespace Brennik::Scripts::State::Testing {

// A harness on the game-core fixture folder with the state components registered.
inline Brennik::Testing::Harness::Options GameCoreOptions() {
  Brennik::Testing::Harness::Options o;
  // The two literals are joined at compile time, so MOOCAFE_FIXTURES_DIR must expand to a string
  // literal.
  o.assets = MOOCAFE_FIXTURES_DIR "/gamecore";
  o.registerComponents = [](Platform::ComponentRegistry& r) { RegisterStateComponents(r); };
  return o;
}

// A key with no text gives a null JSON value, while malformed text makes parse throw. The ordered
// type keeps the keys in the order they were saved.
inline nlohmann::ordered_json Saved(Platform::KeyValueStore& store, const std::string& key) {
  auto text = store.LoadText(key);
  return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

}  // namespace Brennik::Scripts::State::Testing
