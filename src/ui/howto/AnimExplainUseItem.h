#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::MainGame::HowTo {

// The looping demonstration of the tutorial's fourth page: a tap marker taps the item bar, the
// item and the room in turn while the pictures show what each tap does. One cycle is 8.5 s.
// It waits, switched off, until the tutorial switches it on when its page has appeared; editor data
// cannot switch a component off, so it does so itself when created.
class AnimExplainUseItem : public Platform::Component {
 public:
  Platform::Ref<Platform::RectTransform> _tapRectTransform;
  Platform::Ref<Platform::GameObject> _tapImage;
  Platform::Ref<Platform::GameObject> _initItemImage;
  Platform::Ref<Platform::GameObject> _topImage;
  Platform::Ref<Platform::GameObject> _itemImage;

  static void Fields(Platform::FieldList<AnimExplainUseItem>& f) {
    f.Add("_tapRectTransform", &AnimExplainUseItem::_tapRectTransform)
        .Add("_tapImage", &AnimExplainUseItem::_tapImage)
        .Add("_initItemImage", &AnimExplainUseItem::_initItemImage)
        .Add("_topImage", &AnimExplainUseItem::_topImage)
        .Add("_itemImage", &AnimExplainUseItem::_itemImage);
  }

  void Awake() override { SetEnabled(false); }
  void Start() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::HowTo
