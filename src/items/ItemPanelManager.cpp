#include "items/ItemPanelManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "items/ItemButton.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/data/DataFile.h"
#include "platform/data/Instantiate.h"
#include "platform/render/Image.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Item {
using Platform::Debug;
using State::ItemName;

namespace {
std::string NameOf(ItemName item) { return std::string(Platform::EnumName(item, "itemName")); }
}  // namespace

void ItemPanelManager::Start() {
  ReloadDisplayItem();
  auto& states = Require(State::StateManager::Instance()).allStates;
  for (const auto& def : itemList)
    for (const auto& set : def.stateSets)
      observingActions.push_back(states.RegistCallback(set.stateName, [this](int) { ReloadDisplayItem(); }));
  isInitializing = false;
}

void ItemPanelManager::OnDestroy() {
  for (auto& handle : observingActions) handle.Dispose();
}

void ItemPanelManager::ReloadDisplayItem() {
  auto& states = Require(State::StateManager::Instance()).allStates;
  for (const auto& def : itemList) {
    bool shown = true;
    for (const auto& set : def.stateSets)  // every entry is read, as the states must all exist
      if (states.Get(set.stateName) != set.stateNum) shown = false;
    if (shown)
      AddItem(def.itemName);
    else
      RemoveItem(def.itemName);
  }
}

void ItemPanelManager::AddItem(ItemName itemName) {
  if (createdItemButtons.ContainsKey(itemName)) return;
  const ItemDef* def = DefOf(itemName);
  if (!def) return;
  Debug::Log("itemName : " + NameOf(itemName));
  createdItemButtons.Add(itemName, Platform::Instantiate(GetWorld(), def->itemButtonPrefab, transform()));
  ArrangeButtons();
  auto& store = Require(State::StateManager::Instance());
  if (def->isOpenDetailView && !isInitializing && !store.itemFirstGetStates.at(itemName)) DoubleTapItemButton(itemName);
  store.itemFirstGetStates.Set(itemName, true);
  store.SaveItemFirstGetStates();
}

void ItemPanelManager::RemoveItem(ItemName itemName) {
  const auto* button = createdItemButtons.TryGet(itemName);
  if (!button) return;
  if (Platform::GameObject* object = button->Get()) GetWorld().Destroy(object);
  Platform::OrderedDict<ItemName, Platform::Ref<Platform::GameObject>> rest;
  for (const auto& [item, object] : createdItemButtons)
    if (item != itemName) rest.Add(item, object);
  createdItemButtons = std::move(rest);
  ArrangeButtons();
  if (selectedItemName && *selectedItemName != itemName) ButtonOf(*selectedItemName).UnSelectItem();
  selectedItemName.reset();
}

void ItemPanelManager::TapButton(ItemName itemName, bool isSound) {
  if (isSound) Require(Audio::AudioManager::Instance()).SEPlayOneShot(_clip);
  if (selectedItemName && *selectedItemName == itemName)
    DoubleTapItemButton(itemName);
  else
    SingleTapItemButton(itemName);
}

void ItemPanelManager::SingleTapItemButton(ItemName itemName) {
  if (selectedItemName) ButtonOf(*selectedItemName).UnSelectItem();
  Debug::Log("SingleTapItemButton : " + NameOf(itemName));
  ButtonOf(itemName).SelectItem();
  selectedItemName = itemName;
}

void ItemPanelManager::DoubleTapItemButton(ItemName itemName) {
  auto& world = GetWorld();
  if (!world.FindWithTag("ItemDetailImage")) Platform::Instantiate(world, _itemDetailCanvasPrefab, nullptr);
  detailItemName = itemName;
  Platform::GameObject* view = world.FindWithTag("ItemDetailImage");
  auto* image = view ? view->GetComponent<Platform::Image>() : nullptr;
  if (!image)
    throw Platform::MissingReference("ItemPanelManager on \"" + gameObject()->Path() +
                                     "\": _itemDetailCanvasPrefab has no active Image tagged ItemDetailImage");
  const Platform::Sprite* picture = detailImages.TryGet(itemName);
  if (!picture)
    throw Platform::MissingReference("ItemPanelManager on \"" + gameObject()->Path() + "\": detailImages has no " +
                                     NameOf(itemName));
  image->sprite = *picture;
}

ItemButton& ItemPanelManager::ButtonOf(ItemName itemName) const {
  const auto* object = createdItemButtons.TryGet(itemName);
  ItemButton* button = object && object->Get() ? (*object)->GetComponent<ItemButton>() : nullptr;
  if (!button)
    throw Platform::MissingReference("ItemPanelManager on \"" + gameObject()->Path() + "\": no ItemButton for " +
                                     NameOf(itemName));
  return *button;
}

const ItemPanelManager::ItemDef* ItemPanelManager::DefOf(ItemName itemName) const {
  for (const auto& def : itemList)
    if (def.itemName == itemName) return &def;
  return nullptr;
}

void ItemPanelManager::ArrangeButtons() {
  float x = 0;
  bool first = true;
  for (const auto& [item, object] : createdItemButtons) {
    auto* rect = object ? dynamic_cast<Platform::RectTransform*>(object->transform()) : nullptr;
    const ItemDef* def = DefOf(item);
    if (!rect || !def) continue;
    if (first) {
      const auto& root = def->itemButtonPrefab->file->roots.front();
      x = root.rectData.anchoredPosition.x;
      first = false;
    }
    rect->anchoredPosition.x = x;
    x += rect->sizeDelta.x + _buttonSpacing;
  }
}

}  // namespace Brennik::Scripts::Item
