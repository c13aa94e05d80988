/*
 * Switches the selection frame on request and hands taps to ItemPanelManager, which decides what
 * they select.
 */
#include "items/ItemButton.h"

#include "items/ItemPanelManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"

namespace Brennik::Scripts::Item {

// A new button starts without its frame, whatever the template shows.
void ItemButton::Awake() { UnSelectItem(); }

void ItemButton::SelectItem() {
  Platform::Debug::Log("SelectItem: " + gameObject()->name());
  frameObj->SetActive(true);
}

void ItemButton::UnSelectItem() {
  Platform::Debug::Log("UnSelectItem: " + gameObject()->name());
  frameObj->SetActive(false);
}

void ItemButton::OnButtonClick() { Require(ItemPanelManager::Instance()).TapButton(itemName, true); }

}  // namespace Brennik::Scripts::Item
