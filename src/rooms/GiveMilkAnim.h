#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/ObjectBase.h"

namespace Brennik::Scripts::Room {

// Giving the milk: the milk is put down, the screen goes black, doUseMilk is written and saved at
// full black, and the screen clears again. Input stays closed throughout.
class GiveMilkAnim : public ObjectBase {
 public:
  Platform::Template _blackCanvasPrefab;
  Platform::AudioClip _putMilkClip;
  Platform::Sprite _milkSprite;
  Platform::Ref<Platform::SpriteRenderer> _milkSpriteRen;
  Platform::Ref<Platform::GameObject> blackCanvas;

  static void Fields(Platform::FieldList<GiveMilkAnim>& f) {
    ObjectBase::Fields(f);
    f.Add("_blackCanvasPrefab", &GiveMilkAnim::_blackCanvasPrefab)
        .Add("_putMilkClip", &GiveMilkAnim::_putMilkClip)
        .Add("_milkSprite", &GiveMilkAnim::_milkSprite)
        .Add("_milkSpriteRen", &GiveMilkAnim::_milkSpriteRen);
  }

 protected:
  void OnPushed() override;

 private:
  void StartAnim();
  void CompBlackout();
};

}  // namespace Brennik::Scripts::Room
