/*
 * Turns a tap on the enlarged picture into either an item combination or a refusal. Start stores
 * the picture's rect and resting place before it adds the tap listener, so UseItem and Refuse can
 * count on both. What is enlarged and what is selected is read from ItemPanelManager, and a
 * success is written to the progress states, the bar and the picture together.
 */
#include "items/ItemDetailPanel.h"

#include "audio/AudioManager.h"
#include "items/ItemPanelManager.h"
#include "items/Require.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "state/EventTriggerExtension.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Item {
using State::ItemName;
using State::StateName;

void ItemDetailPanel::Start() {
  if (!_detailImage) Platform::ThrowNeeds(*this, "_detailImage is not set");
  picture_ = dynamic_cast<Platform::RectTransform*>(_detailImage->transform());
  if (!picture_) Platform::ThrowNeeds(*this, "_detailImage needs a rect (a UI element)");
  // Read before any shake can move the picture; StopShake and the last step of a shake return to
  // it.
  home_ = picture_->anchoredPosition;
  Platform::Ref<ItemDetailPanel> self(this);
  State::EventTriggerExtension::AddEventListener(*gameObject(), Platform::EventTriggerType::PointerClick, [self] {
    if (self) self->UseItem();
  });
}

void ItemDetailPanel::OnDestroy() { StopShake(); }

void ItemDetailPanel::UseItem() {
  auto& panel = Require(ItemPanelManager::Instance());
  // Both are optionals, and an empty one equals no item, so a tap with nothing selected is
  // refused.
  if (panel.detailItemName != ItemName::Bottle || panel.selectedItemName != ItemName::Hammer) {
    Refuse();
    return;
  }
  // Each write lets the bar re-evaluate at once: bottle and hammer leave it, the medal comes.
  auto& states = Require(State::StateManager::Instance()).allStates;
  states[StateName::doUseBottle] = 1;
  states[StateName::doUseHammer] = 1;
  states[StateName::doGetMedalBlue] = 1;
  // AddItem and RemoveItem return early if the state writes have already changed the bar.
  panel.AddItem(ItemName::Medal_Blue);
  panel.RemoveItem(ItemName::Bottle);
  // Selects the medal, whose button must exist by now; false leaves out the tap sound.
  panel.TapButton(ItemName::Medal_Blue, false);
  // A first tap only selects, so the enlarged item is set here by hand.
  panel.detailItemName = ItemName::Medal_Blue;
  _detailImage->sprite = _medalBlueSprite;
  Require(Audio::AudioManager::Instance()).SEPlayOneShot(_breakBottleClip);
}

void ItemDetailPanel::Refuse() {
  Require(Audio::AudioManager::Instance()).SEPlayOneShot(_refusedClip);
  // A tap during a shake starts it again from the picture's own place, so it never drifts.
  StopShake();
  auto& rect = *picture_;
  // With the defaults each step takes 0.28 / 4 = 0.07 s, and from x = 0 the picture goes to 8, -8,
  // 4 and back to 0.
  const float step = _shakeDuration / 4;
  const Platform::Vector2 right{home_.x + _shakeDistance, home_.y};
  const Platform::Vector2 left{home_.x - _shakeDistance, home_.y};
  const Platform::Vector2 back{home_.x + _shakeDistance / 2, home_.y};
  shake_ = Platform::Tween::NewSequence(GetWorld())
               .Append(Platform::Tween::DOAnchorPos(rect, right, step))
               .Append(Platform::Tween::DOAnchorPos(rect, left, step))
               .Append(Platform::Tween::DOAnchorPos(rect, back, step))
               .Append(Platform::Tween::DOAnchorPos(rect, home_, step))
               .SetLink(*rect.gameObject());
}

void ItemDetailPanel::StopShake() {
  shake_.Kill();
  // The picture may be gone already when OnDestroy comes here.
  if (auto* rect = picture_.Get()) rect->anchoredPosition = home_;
}

}  // namespace Brennik::Scripts::Item
