#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/ObjectBase.h"

namespace Brennik::Scripts::Room {

// Giving the money: the coin is put in, the screen goes black, doUseMoney is written and saved at
// full black, the room is replaced behind the black screen (through this object's MoveHandler)
// and the screen clears in the new room. Input stays closed throughout.
class GiveMoneyAnim : public ObjectBase {
 public:
  Platform::Template _blackCanvasPrefab;
  Platform::AudioClip _putMoneyClip;
  Platform::Sprite _moneySprite;
  Platform::Ref<Platform::SpriteRenderer> _moneySpriteRen;
  Platform::AudioClip _putMilkClip;
  Platform::Ref<Platform::GameObject> blackCanvas;

  static void Fields(Platform::FieldList<GiveMoneyAnim>& f) {
    ObjectBase::Fields(f);
    f.Add("_blackCanvasPrefab", &GiveMoneyAnim::_blackCanvasPrefab)
        .Add("_putMoneyClip", &GiveMoneyAnim::_putMoneyClip)
        .Add("_moneySprite", &GiveMoneyAnim::_moneySprite)
        .Add("_moneySpriteRen", &GiveMoneyAnim::_moneySpriteRen)
        .Add("_putMilkClip", &GiveMoneyAnim::_putMilkClip);
  }

 protected:
  void OnPushed() override;

 private:
  void StartAnim();
  void CompBlackout();
};

}  // namespace Brennik::Scripts::Room
