#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/RegisterAudio.h"
#include "items/ItemPanelManager.h"
#include "items/RegisterItems.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/headless/RecordingAudioDevice.h"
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

// True when the log holds these exact lines in this order (other lines may come between).
inline bool LoggedInOrder(const Brennik::Testing::LogCapture& log, const std::vector<std::string>& lines) {
  std::size_t next = 0;
  for (const auto& line : log.lines())
    if (next < lines.size() && line.text == lines[next]) ++next;
  return next == lines.size();
}

// The log lines that are one of `wanted`, in the order they came.
inline std::vector<std::string> LinesAmong(const Brennik::Testing::LogCapture& log,
                                           const std::vector<std::string>& wanted) {
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    for (const auto& w : wanted)
      if (line.text == w) out.push_back(line.text);
  return out;
}

// How often a clip was started, and when it was first.
inline int Plays(Platform::RecordingAudioDevice& audio, const std::string& clip) { return audio.PlayCount(clip); }

// What the save store holds under `key`, parsed (null when absent).
inline nlohmann::ordered_json Saved(Platform::KeyValueStore& store, const std::string& key) {
  auto text = store.LoadText(key);
  return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

}  // namespace Brennik::Scripts::Testing
