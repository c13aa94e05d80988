/*
 * Redraws the whole row from the puzzle's published input list each time it changes. Start
 * subscribes for the lifetime of this object and blanks the slots, so the row begins empty;
 * UpdateTexture then blanks and refills it, leaving no stale picture behind.
 */
#include "mystery/IceColorTexture.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/Ref.h"

namespace Brennik::Scripts::Mystery {

void IceColorTexture::Start() {
  if (!_iceColorMystery) Platform::ThrowNeeds(*this, "_iceColorMystery is not set");
  _iceColorMystery->OnChangeUserAnswer()
      .Subscribe([this](const std::vector<State::StateName>& userAnswer) { UpdateTexture(userAnswer); })
      .AddTo(gameObject());
  ClearSlots();
}

void IceColorTexture::ClearSlots() {
  for (auto& slot : _spriteRenderers)
    if (auto* renderer = slot.Get()) renderer->sprite = nullptr;
}

void IceColorTexture::UpdateTexture(const std::vector<State::StateName>& userAnswer) {
  // Runs inside the puzzle's input, before its judgement: slips in the row's data are reported
  // here and never thrown, so the puzzle still judges every input.
  ClearSlots();
  const std::size_t r = _spriteRenderers.size();
  const std::size_t u = userAnswer.size();
  if (u == 0) return;
  if (u > r)
    Platform::Debug::LogError(Platform::NeedsMessage(
        *this, std::to_string(r) + " _spriteRenderers cannot show " + std::to_string(u) + " inputs"));
  // With 5 slots and 2 inputs, j = 0 and 1 fill slots 3 and 4. With 7 inputs, j starts at 2 and
  // fills slot 0 first; r - u wraps as unsigned, but adding j brings it back into range.
  for (std::size_t j = u > r ? u - r : 0; j < u; ++j) {
    const Platform::Sprite* picture = _spriteDefs.TryGet(userAnswer[j]);
    if (!picture) {
      Platform::Debug::LogError(
          Platform::NeedsMessage(*this, "_spriteDefs has no " + std::string(Platform::EnumName(userAnswer[j]))));
      // The slot stays blank and the later inputs keep their places.
      continue;
    }
    if (auto* slot = _spriteRenderers[r - u + j].Get()) slot->sprite = *picture;
  }
}

}  // namespace Brennik::Scripts::Mystery
