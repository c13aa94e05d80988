#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
class ScriptCommands;
}  // namespace Brennik::Platform

namespace Brennik::Scripts {

// StateManager, InputManager.
void RegisterStateComponents(Platform::ComponentRegistry& registry);
// expect-state STATE VALUE.
void RegisterStateScriptCommands(Platform::ScriptCommands& commands);

}  // namespace Brennik::Scripts
