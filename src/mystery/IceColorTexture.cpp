#include "mystery/IceColorTexture.h"

#include <stdexcept>
#include <string>

#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"

namespace Brennik::Scripts::Mystery {

void IceColorTexture::Start() {
  _iceColorMystery->OnChangeUserAnswer()
      .Subscribe([this](const std::vector<State::StateName>& userAnswer) { UpdateTexture(userAnswer); })
      .AddTo(gameObject());
  ClearSlots();
}

void IceColorTexture::ClearSlots() {
  for (auto& slot : _spriteRenderers) slot->sprite = nullptr;
}

void IceColorTexture::UpdateTexture(const std::vector<State::StateName>& userAnswer) {
  ClearSlots();
  const std::size_t r = _spriteRenderers.size();
  const std::size_t u = userAnswer.size();
  if (u == 0) return;
  if (u > r)
    throw std::invalid_argument("IceColorTexture on \"" + gameObject()->Path() + "\": " + std::to_string(r) +
                                " slots cannot show " + std::to_string(u) + " inputs");
  for (std::size_t j = 0; j < u; ++j) {
    const Platform::Sprite* picture = _spriteDefs.TryGet(userAnswer[j]);
    if (!picture)
      throw std::invalid_argument("IceColorTexture on \"" + gameObject()->Path() + "\": _spriteDefs has no " +
                                  std::string(Platform::EnumName(userAnswer[j])));
    _spriteRenderers[r - u + j]->sprite = *picture;
  }
}

}  // namespace Brennik::Scripts::Mystery
