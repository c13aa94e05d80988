/*
 * Keeps the item buttons in step with the progress states and tracks which item is selected and
 * which is enlarged. Start builds the bar once and then has every state named in itemList call
 * ReloadDisplayItem, which adds or removes buttons. Taps arrive through TapButton and end in a
 * selection or in the enlarged view. The buttons live in createdItemButtons, whose order is their
 * order on screen, so each change to it is followed by ArrangeButtons.
 */
#include "items/ItemPanelManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "items/ItemButton.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/Needs.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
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
  // Runs while isInitializing is still true, so items already in hand at scene start do not open
  // their enlarged view.
  ReloadDisplayItem();
  auto& states = Require(State::StateManager::Instance()).allStates;
  for (const auto& def : itemList)
    for (const auto& set : def.stateSets)
      observingActions.push_back(states.RegistCallback(set.stateName, [this](int) { ReloadDisplayItem(); }));
  isInitializing = false;
}

void ItemPanelManager::OnDestroy() {
  // The callbacks capture this, so they must be gone before the panel is.
  for (auto& handle : observingActions) handle.Dispose();
}

// An item is shown only if all its entries match: with (A, 1) and (B, 0) it needs A at 1 and B at
// 0. An item without entries is always shown.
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
  // Every reload calls this for each shown item, so a button that exists is left alone.
  if (createdItemButtons.ContainsKey(itemName)) return;
  const ItemDef* def = DefOf(itemName);
  if (!def) return;
  Debug::Log("itemName : " + NameOf(itemName));
  createdItemButtons.Add(itemName, Platform::Instantiate(GetWorld(), def->itemButtonPrefab, transform()));
  ArrangeButtons();
  auto& store = Require(State::StateManager::Instance());
  // The enlarged view opens by itself only the first time an item is received; the flag must be
  // read here, before it is set below.
  if (def->isOpenDetailView && !isInitializing && !store.itemFirstGetStates.at(itemName)) DoubleTapItemButton(itemName);
  store.itemFirstGetStates.Set(itemName, true);
  store.SaveItemFirstGetStates();
}

void ItemPanelManager::RemoveItem(ItemName itemName) {
  const auto* button = createdItemButtons.TryGet(itemName);
  // This return also protects the selection: reloads call RemoveItem for every item not shown, and
  // going on would clear it each time.
  if (!button) return;
  if (Platform::GameObject* object = button->Get()) GetWorld().Destroy(object);
  // The dictionary is rebuilt without the item, which keeps the others in order.
  Platform::OrderedDict<ItemName, Platform::Ref<Platform::GameObject>> rest;
  for (const auto& [item, object] : createdItemButtons)
    if (item != itemName) rest.Add(item, object);
  createdItemButtons = std::move(rest);
  ArrangeButtons();
  // Another item's frame is switched off before the selection is dropped; the removed item is
  // skipped, as ButtonOf would throw for it.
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
  // An open view is reused and only gets a new picture.
  if (!world.FindWithTag("ItemDetailImage")) Platform::Instantiate(world, _itemDetailCanvasPrefab, nullptr);
  detailItemName = itemName;
  Platform::GameObject* view = world.FindWithTag("ItemDetailImage");
  auto* image = view ? view->GetComponent<Platform::Image>() : nullptr;
  if (!image) Platform::ThrowNeeds(*this, "_itemDetailCanvasPrefab has no active Image tagged ItemDetailImage");
  const Platform::Sprite* picture = detailImages.TryGet(itemName);
  if (!picture) Platform::ThrowNeeds(*this, "detailImages has no " + NameOf(itemName));
  image->sprite = *picture;
}

// Throws if the item has no live button, so callers may use the result untested.
ItemButton& ItemPanelManager::ButtonOf(ItemName itemName) const {
  const auto* object = createdItemButtons.TryGet(itemName);
  ItemButton* button = object && object->Get() ? (*object)->GetComponent<ItemButton>() : nullptr;
  if (!button) Platform::ThrowNeeds(*this, "no ItemButton for " + NameOf(itemName));
  return *button;
}

const ItemPanelManager::ItemDef* ItemPanelManager::DefOf(ItemName itemName) const {
  for (const auto& def : itemList)
    if (def.itemName == itemName) return &def;
  return nullptr;
}

void ItemPanelManager::ArrangeButtons() {
  struct Placed {
    Platform::RectTransform* rect;
    float x;
  };
  std::vector<Placed> placed;
  float x = 0;
  for (const auto& [item, object] : createdItemButtons) {
    auto* rect = object ? dynamic_cast<Platform::RectTransform*>(object->transform()) : nullptr;
    const ItemDef* def = DefOf(item);
    if (!rect || !def) continue;
    // Taken from the template because an earlier call may have moved the live button.
    if (placed.empty()) x = def->itemButtonPrefab->RootAnchoredPosition().x;
    placed.push_back({rect, x});
    x += rect->sizeDelta.x + _buttonSpacing;
  }
  if (placed.empty()) return;
  // More items than the bar has room for (solving out of hint order can leave eight in hand):
  // share the room between them with smaller buttons, so that every one stays on screen.
  const float firstLeft = placed.front().x - placed.front().rect->sizeDelta.x / 2;
  // The positions count as button centres, so half a width is added for the right edge and taken
  // off for the left.
  const float lastRight = placed.back().x + placed.back().rect->sizeDelta.x / 2;
  auto* bar = dynamic_cast<Platform::RectTransform*>(transform());
  // The row may reach as far right of the centre as it starts left of it, but not past half the
  // bar's width.
  const float room = bar ? std::min(bar->sizeDelta.x / 2, -firstLeft) : -firstLeft;
  float scale = 1;
  if (room > 0 && lastRight > room) {
    // For example seven buttons 100 wide, first at -300, spacing 20 and room 350: the last would
    // end at 470, so the step becomes 700 / 7 = 100, the scale (100 - 20) / 100 = 0.8 and the
    // centres run from -300 to 300. Six buttons end at exactly 350 and keep their size.
    const float step = (room - firstLeft) / static_cast<float>(placed.size());
    scale = std::min(1.0f, (step - _buttonSpacing) / placed.front().rect->sizeDelta.x);
    for (std::size_t i = 0; i < placed.size(); ++i) placed[i].x = firstLeft + step * (static_cast<float>(i) + 0.5f);
  }
  // The scale is written even when it is 1, so shrunk buttons grow back once the row fits again.
  for (const Placed& p : placed) {
    p.rect->anchoredPosition.x = p.x;
    p.rect->localScale = {scale, scale, 1};
  }
}

}  // namespace Brennik::Scripts::Item
