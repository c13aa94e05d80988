#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "platform/render/Image.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Scripts::Item {

// The tap on the enlarged picture. One combination is done here: the bottle enlarged and the
// hammer selected break the bottle and give the blue medal. Any other tap is refused with a short
// sound and a small sideways shake of the picture, so that no tap goes unanswered.
class ItemDetailPanel : public Platform::Component {
 public:
  Platform::Ref<Platform::Image> _detailImage;
  Platform::Sprite _medalBlueSprite;
  Platform::AudioClip _breakBottleClip;
  Platform::AudioClip _refusedClip;
  float _shakeDistance = 8;      // canvas units to each side
  float _shakeDuration = 0.28f;  // seconds for the whole shake

  static void Fields(Platform::FieldList<ItemDetailPanel>& f) {
    f.Add("_detailImage", &ItemDetailPanel::_detailImage)
        .Add("_medalBlueSprite", &ItemDetailPanel::_medalBlueSprite)
        .Add("_breakBottleClip", &ItemDetailPanel::_breakBottleClip)
        .Add("_refusedClip", &ItemDetailPanel::_refusedClip)
        .Add("_shakeDistance", &ItemDetailPanel::_shakeDistance)
        .Add("_shakeDuration", &ItemDetailPanel::_shakeDuration);
  }

  void Start() override;
  void OnDestroy() override;

 private:
  void UseItem();
  void Refuse();
  // Ends a shake where it is and puts the picture back in its place.
  void StopShake();

  Platform::Ref<Platform::RectTransform> picture_;
  Platform::Vector2 home_{};
  Platform::Tween::Sequence shake_;
};

}  // namespace Brennik::Scripts::Item
