#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
class ScriptCommands;
}  // namespace Brennik::Platform

namespace Brennik::Scripts {

// Registers every game component type with the names editor data uses.
void RegisterGameComponents(Platform::ComponentRegistry& registry);
// Adds the game's play-script commands (expect-state, expect-selected, network, ads, ad).
void RegisterGameScriptCommands(Platform::ScriptCommands& commands);

}  // namespace Brennik::Scripts
