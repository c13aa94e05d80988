#include "items/ItemDetailPanel.h"

#include "audio/AudioManager.h"
#include "items/ItemPanelManager.h"
#include "items/Require.h"
#include "platform/core/GameObject.h"
#include "state/EventTriggerExtension.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Item {
using State::ItemName;
using State::StateName;

void ItemDetailPanel::Start() {
  Platform::Ref<ItemDetailPanel> self(this);
  State::EventTriggerExtension::AddEventListener(*gameObject(), Platform::EventTriggerType::PointerClick, [self] {
    if (self) self->UseItem();
  });
}

void ItemDetailPanel::UseItem() {
  auto& panel = Require(ItemPanelManager::Instance());
  if (panel.detailItemName != ItemName::Bottle) return;
  if (panel.selectedItemName != ItemName::Hammer) return;
  // Each write lets the bar re-evaluate at once: bottle and hammer leave it, the medal comes.
  auto& states = Require(State::StateManager::Instance()).allStates;
  states[StateName::doUseBottle] = 1;
  states[StateName::doUseHammer] = 1;
  states[StateName::doGetMedalBlue] = 1;
  panel.AddItem(ItemName::Medal_Blue);
  panel.RemoveItem(ItemName::Bottle);
  panel.TapButton(ItemName::Medal_Blue, false);
  panel.detailItemName = ItemName::Medal_Blue;
  _detailImage->sprite = _medalBlueSprite;
  Require(Audio::AudioManager::Instance()).SEPlayOneShot(_breakBottleClip);
}

}  // namespace Brennik::Scripts::Item
