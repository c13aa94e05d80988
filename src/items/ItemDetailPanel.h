#pragma once
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "platform/render/Image.h"

namespace Brennik::Scripts::Item {

// The tap on the enlarged picture. One combination is done here: the bottle enlarged and the
// hammer selected break the bottle and give the blue medal.
class ItemDetailPanel : public Platform::Component {
 public:
  Platform::Ref<Platform::Image> _detailImage;
  Platform::Sprite _medalBlueSprite;
  Platform::AudioClip _breakBottleClip;

  static void Fields(Platform::FieldList<ItemDetailPanel>& f) {
    f.Add("_detailImage", &ItemDetailPanel::_detailImage)
        .Add("_medalBlueSprite", &ItemDetailPanel::_medalBlueSprite)
        .Add("_breakBottleClip", &ItemDetailPanel::_breakBottleClip);
  }

  void Start() override;

 private:
  void UseItem();
};

}  // namespace Brennik::Scripts::Item
