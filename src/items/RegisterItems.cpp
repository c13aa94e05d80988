/*
 * Registers the inventory's component classes by name, and a play-script command that checks the
 * selection in the bar. The command compares its argument with the name of ItemPanelManager's
 * selected item and reports a difference as a ScriptFailure.
 */
#include "items/RegisterItems.h"

#include <string>

#include "items/ItemButton.h"
#include "items/ItemDetailPanel.h"
#include "items/ItemDetailPanelCloseButton.h"
#include "items/ItemPanelManager.h"
#include "platform/core/Enum.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/script/ScriptCommands.h"

namespace Brennik::Scripts {

void RegisterItemsComponents(Platform::ComponentRegistry& registry) {
  registry.Add<Item::ItemPanelManager>("ItemPanelManager");
  registry.Add<Item::ItemButton>("ItemButton");
  registry.Add<Item::ItemDetailPanel>("ItemDetailPanel");
  registry.Add<Item::ItemDetailPanelCloseButton>("ItemDetailPanelCloseButton");
}

void RegisterItemsScriptCommands(Platform::ScriptCommands& commands) {
  using Platform::ScriptFailure;
  commands.Register(
      "expect-selected",
      {"expect-selected ITEM|none", 1, 1, false, [](Platform::ScriptContext&, const std::vector<std::string>& args) {
         const std::string& want = args[0];
         // The argument is checked first, so a misspelt item is reported as such and not as a
         // wrong selection.
         if (want != "none" && !Platform::FindMemberByName<State::ItemName>(want))
           throw ScriptFailure::Expected("an item name or none", "\"" + want + "\"");
         auto* panel = Item::ItemPanelManager::Instance();
         // Without a panel even "none" fails.
         if (!panel) throw ScriptFailure::Expected("selected " + want, "no ItemPanelManager in the scene");
         // An empty selection reads as "none", the same word the script uses.
         const std::string got =
             panel->selectedItemName ? std::string(Platform::EnumName(*panel->selectedItemName)) : "none";
         if (got != want) throw ScriptFailure::Expected("selected " + want, got);
       }});
}

}  // namespace Brennik::Scripts
