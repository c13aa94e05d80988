/*
 * Works out which hint topic is current from the progress states and builds the panel for a topic.
 * The current topic is not stored: each query walks mysteryInfoList again. Hints and answers share
 * one path and differ only in the template placed inside the common frame.
 */
#include "hints/HintManager.h"

#include <stdexcept>

#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/DataError.h"
#include "platform/data/Instantiate.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Hint {

void HintManager::Awake() { SetSingleton(); }

// Returns the first entry with a state other than 1, or -1 when there is none. If entry 0 holds 1
// and 1 and entry 1 holds 1 and 0, the result is 1. An entry without states counts as done.
int HintManager::GetCurrentHintIndex() const {
  auto* stateManager = State::StateManager::Instance();
  if (!stateManager) throw std::logic_error("HintManager: the scene has no StateManager to read the progress from");
  const auto& states = stateManager->allStates;
  for (std::size_t i = 0; i < mysteryInfoList.size(); ++i)
    for (State::StateName s : mysteryInfoList[i].clearCheckStateNames)
      if (states.Get(s) != 1) return static_cast<int>(i);
  return -1;
}

HintName HintManager::GetCurrenHintName() const {
  const int index = GetCurrentHintIndex();
  return index == -1 ? HintName::NoHint : mysteryInfoList[static_cast<std::size_t>(index)].targetHintName;
}

void HintManager::CreateHintUI(HintName targetHintName) { CreatePanel(targetHintName, false); }

void HintManager::CreateAnswerUI(HintName targetHintName) { CreatePanel(targetHintName, true); }

void HintManager::CreatePanel(HintName targetHintName, bool answer) {
  if (targetHintName == HintName::NoHint) return;
  const std::string where = "HintManager on " + gameObject()->Path();
  // The entry, its template and the frame template are checked before anything is created, so a
  // gap in the data leaves no empty frame on screen.
  const auto* prefabs = hintAnswerUI.TryGet(targetHintName);
  if (!prefabs)
    throw Platform::DataError(where + ": hintAnswerUI has no entry for " +
                              std::string(Platform::EnumName(targetHintName, "targetHintName")));
  const Platform::Template& contents = answer ? prefabs->answerPrefab : prefabs->hintPrefab;
  if (!contents)
    throw Platform::DataError(where + ": hintAnswerUI." + std::string(Platform::EnumName(targetHintName)) +
                              (answer ? ".answerPrefab" : ".hintPrefab") + " is not set");
  if (!_hintCanvasPrefab) throw Platform::DataError(where + ": _hintCanvasPrefab is not set");
  auto& world = GetWorld();
  Platform::GameObject* frame = Platform::Instantiate(world, _hintCanvasPrefab);
  Platform::GameObject* holder = nullptr;
  // The contents belong two levels down, under the first child of the frame's first child; if
  // either is missing, holder stays null.
  if (!frame->children().empty() && !frame->children().front()->children().empty())
    holder = frame->children().front()->children().front().get();
  if (!holder) {
    // The frame is already in the world by now, so it is removed before the error is thrown.
    world.Destroy(frame);
    throw Platform::DataError(where + ": the panel frame " + frame->name() +
                              " needs a first child with a first child to hold the contents");
  }
  Platform::Instantiate(world, contents, holder->transform());
}

}  // namespace Brennik::Scripts::Hint
