/*
 * Looks up the store through the current world on each call, so no store is kept here from one
 * world to the next.
 */
#include "state/SaveAccess.h"

#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/World.h"

namespace Brennik::Scripts::State {

Platform::KeyValueStore& Store() {
  Platform::World* world = Platform::World::Current();
  if (!world) throw std::logic_error("no world is running: the save store cannot be reached");
  return world->Service<Platform::SaveStore>().get();
}

bool LoadGameState(GameStateName name) {
  // The member's name is the key, so renaming a member leaves its saved flag behind.
  const std::string key(Platform::EnumName(name, "name"));
  // Only damage turns into false; the logic_error for a missing world still reaches the caller.
  try {
    return Store().LoadBool(key);
  } catch (const Platform::DamagedValue& e) {
    Platform::Debug::LogWarning(std::string(e.what()) + "; \"" + key + "\" reads as false");
    return false;
  }
}

void SaveGameState(GameStateName name, bool value) {
  Store().SaveBool(std::string(Platform::EnumName(name, "name")), value);
}

}  // namespace Brennik::Scripts::State
