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

// A row of slots that shows a choosing puzzle's inputs as they are typed: the first input in the
// first slot, each next one to its right; once the row is full it moves on by one per input, as
// the puzzle forgets its oldest input.
class TypedAnswerSlots : public State::SerializedComponent {
 public:
  Platform::Ref<ChoosingMysteryBase> _mystery;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _spriteRenderers;
  Platform::OrderedDict<State::StateName, Platform::Sprite> _spriteDefs;

  static void Fields(Platform::FieldList<TypedAnswerSlots>& f) {
    f.Add("_mystery", &TypedAnswerSlots::_mystery)
        .Add("_spriteRenderers", &TypedAnswerSlots::_spriteRenderers)
        .Add("_spriteDefs", &TypedAnswerSlots::_spriteDefs);
  }

  void Start() override;

 private:
  void Show(const std::vector<State::StateName>& inputs);
  void ClearSlots();
};

}  // namespace Brennik::Scripts::Mystery
