#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "state/ItemName.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::Item {

// The button of one item in the bar; its frame shows while the item is selected.
class ItemButton : public UI::Buttons::ButtonBase {
 public:
  Platform::Ref<Platform::GameObject> frameObj;
  State::ItemName itemName = State::ItemName::Money;

  static void Fields(Platform::FieldList<ItemButton>& f) {
    f.Add("targetClip", &ItemButton::targetClip)
        .Add("_defaultAnimType", &ItemButton::_defaultAnimType)
        .Add("frameObj", &ItemButton::frameObj)
        .Add("itemName", &ItemButton::itemName);
  }

  void SelectItem();
  void UnSelectItem();

  void Awake() override;

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::Item
