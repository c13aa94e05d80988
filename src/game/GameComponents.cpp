#include "game/GameComponents.h"

namespace Brennik::Scripts {

void RegisterGameComponents(Platform::ComponentRegistry&) {}

void RegisterGameScriptCommands(Platform::ScriptCommands&) {}

}  // namespace Brennik::Scripts
