#pragma once
#include "platform/save/KeyValueStore.h"
#include "state/GameStateName.h"

namespace Brennik::Scripts::State {

// The save store of the running world.
Platform::KeyValueStore& Store();

// A GameStateName flag, stored as a boolean under the member's name. An absent key reads false;
// so does a damaged value, with a warning (the next save of the flag repairs it).
bool LoadGameState(GameStateName name);
void SaveGameState(GameStateName name, bool value);

}  // namespace Brennik::Scripts::State
