#pragma once
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/OrderedDict.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "state/ItemName.h"
#include "state/NotifyDictionary.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Item {

class ItemButton;

// The inventory bar. Which items it shows follows from the progress states alone: every write of
// a state an item definition names rebuilds the set of buttons. A tap selects an item; a tap on
// the selected item opens the enlarged view.
class ItemPanelManager : public State::SerializedSingleton<ItemPanelManager> {
 public:
  using NotifyDisposer = State::NotifyDictionary<State::StateName, int>::NotifyDisposer;

  struct StateSet {
    State::StateName stateName = State::StateName::NoSet;
    int stateNum = 0;
    static void Fields(Platform::FieldList<StateSet>& f) {
      f.Add("stateName", &StateSet::stateName).Add("stateNum", &StateSet::stateNum);
    }
  };

  struct ItemDef {
    State::ItemName itemName = State::ItemName::Money;
    Platform::Template itemButtonPrefab;
    bool isOpenDetailView = false;
    std::vector<StateSet> stateSets;
    static void Fields(Platform::FieldList<ItemDef>& f) {
      f.Add("itemName", &ItemDef::itemName)
          .Add("itemButtonPrefab", &ItemDef::itemButtonPrefab)
          .Add("isOpenDetailView", &ItemDef::isOpenDetailView)
          .Add("stateSets", &ItemDef::stateSets);
    }
  };

  Platform::Template _itemDetailCanvasPrefab;
  Platform::AudioClip _clip;
  std::vector<ItemDef> itemList;
  Platform::OrderedDict<State::ItemName, Platform::Ref<Platform::GameObject>> createdItemButtons;
  std::vector<NotifyDisposer> observingActions;
  Platform::OrderedDict<State::ItemName, Platform::Sprite> detailImages;
  std::optional<State::ItemName> selectedItemName;
  std::optional<State::ItemName> detailItemName;
  bool isInitializing = true;
  // Canvas units between two buttons of the bar. The first button stands where its template puts
  // it; each next one a button's width plus this further right.
  float _buttonSpacing = 20;

  static void Fields(Platform::FieldList<ItemPanelManager>& f) {
    f.Add("_itemDetailCanvasPrefab", &ItemPanelManager::_itemDetailCanvasPrefab)
        .Add("_clip", &ItemPanelManager::_clip)
        .Add("itemList", &ItemPanelManager::itemList)
        .Add("detailImages", &ItemPanelManager::detailImages)
        .Add("_buttonSpacing", &ItemPanelManager::_buttonSpacing);
  }

  // Not registered: the first read finds the panel in the scene.
  static ItemPanelManager* Instance() { return State::SerializedSingleton<ItemPanelManager>::Instance(); }

  // Creates the item's button (the panel's last child) unless it is shown already.
  void AddItem(State::ItemName itemName);
  // Destroys the item's button if it is shown; the selection becomes none.
  void RemoveItem(State::ItemName itemName);
  // A tap on the item's button: selects it, or opens the enlarged view when it is selected already.
  void TapButton(State::ItemName itemName, bool isSound);

  void Start() override;
  void OnDestroy() override;

 private:
  void ReloadDisplayItem();
  void SingleTapItemButton(State::ItemName itemName);
  void DoubleTapItemButton(State::ItemName itemName);
  ItemButton& ButtonOf(State::ItemName itemName) const;
  const ItemDef* DefOf(State::ItemName itemName) const;
  // Places the buttons side by side in the order they were added.
  void ArrangeButtons();
};

}  // namespace Brennik::Scripts::Item
