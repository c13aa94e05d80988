#pragma once
#include <vector>

#include "mystery/ChoosingMysteryBase.h"
#include "platform/core/OrderedDict.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "platform/render/SpriteRenderer.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Mystery {

// A row of picture slots showing a choosing puzzle's recent inputs, aligned to the right: the
// newest input is always in the last slot.
class IceColorTexture : public State::SerializedComponent {
 public:
  Platform::Ref<ChoosingMysteryBase> _iceColorMystery;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _spriteRenderers;
  Platform::OrderedDict<State::StateName, Platform::Sprite> _spriteDefs;

  static void Fields(Platform::FieldList<IceColorTexture>& f) {
    f.Add("_iceColorMystery", &IceColorTexture::_iceColorMystery)
        .Add("_spriteRenderers", &IceColorTexture::_spriteRenderers)
        .Add("_spriteDefs", &IceColorTexture::_spriteDefs);
  }

  void Start() override;

 private:
  void UpdateTexture(const std::vector<State::StateName>& userAnswer);
  void ClearSlots();
};

}  // namespace Brennik::Scripts::Mystery
