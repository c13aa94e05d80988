#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::Item {

// Closes the enlarged item view: its hide animation, then the whole view is destroyed. The bar's
// selection stays.
class ItemDetailPanelCloseButton : public UI::Buttons::ButtonBase {
 public:
  static void Fields(Platform::FieldList<ItemDetailPanelCloseButton>& f) {
    f.Add("targetClip", &ItemDetailPanelCloseButton::targetClip)
        .Add("_defaultAnimType", &ItemDetailPanelCloseButton::_defaultAnimType);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::Item
