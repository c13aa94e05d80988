#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
class ScriptCommands;
}  // namespace Brennik::Platform

namespace Brennik::Scripts {

// ItemPanelManager, ItemButton, ItemDetailPanel, ItemDetailPanelCloseButton.
void RegisterItemsComponents(Platform::ComponentRegistry& registry);
// expect-selected ITEM|none.
void RegisterItemsScriptCommands(Platform::ScriptCommands& commands);

}  // namespace Brennik::Scripts
