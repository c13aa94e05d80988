#include "mystery/TypedAnswerSlots.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"

namespace Brennik::Scripts::Mystery {

void TypedAnswerSlots::Start() {
  if (!_mystery) Platform::ThrowNeeds(*this, "_mystery is not set");
  _mystery->OnChangeUserAnswer()
      .Subscribe([this](const std::vector<State::StateName>& inputs) { Show(inputs); })
      .AddTo(gameObject());
  ClearSlots();
}

void TypedAnswerSlots::ClearSlots() {
  for (auto& slot : _spriteRenderers)
    if (auto* renderer = slot.Get()) renderer->sprite = nullptr;
}

void TypedAnswerSlots::Show(const std::vector<State::StateName>& inputs) {
  // Runs inside the puzzle's input, before its judgement: slips in the row's data are logged,
  // never thrown, so the puzzle still judges every input.
  ClearSlots();
  const std::size_t slots = _spriteRenderers.size();
  // More inputs than slots: the newest ones, as many as fit.
  const std::size_t first = inputs.size() > slots ? inputs.size() - slots : 0;
  if (first > 0)
    Platform::Debug::LogError(Platform::NeedsMessage(
        *this, std::to_string(slots) + " _spriteRenderers cannot show " + std::to_string(inputs.size()) + " inputs"));
  for (std::size_t i = first; i < inputs.size(); ++i) {
    const Platform::Sprite* picture = _spriteDefs.TryGet(inputs[i]);
    if (!picture) {
      Platform::Debug::LogError(
          Platform::NeedsMessage(*this, "_spriteDefs has no " + std::string(Platform::EnumName(inputs[i]))));
      continue;
    }
    if (auto* slot = _spriteRenderers[i - first].Get()) slot->sprite = *picture;
  }
}

}  // namespace Brennik::Scripts::Mystery
