/*
 * Switches the object's SpriteRenderer on at pointer down, with a sound, and off at pointer up,
 * through two listeners added in Start.
 */
#include "rooms/PushableButton.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "state/EventTriggerExtension.h"

namespace Brennik::Scripts::Room {

void PushableButton::Start() {
  Platform::Ref<PushableButton> self(this);
  auto& object = *gameObject();
  State::EventTriggerExtension::AddEventListener(object, Platform::EventTriggerType::PointerDown, [self] {
    if (self) self->SetPushedImage();
  });
  State::EventTriggerExtension::AddEventListener(object, Platform::EventTriggerType::PointerUp, [self] {
    if (self) self->RemovePushedImage();
  });
  // Hides the pressed image until the first press, however the renderer was set before.
  RemovePushedImage();
}

void PushableButton::SetPushedImage() {
  // The renderer is optional: without one, the press still plays its sound.
  if (auto* renderer = GetComponent<Platform::SpriteRenderer>()) renderer->SetEnabled(true);
  Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(pushedAudioClip);
}

void PushableButton::RemovePushedImage() {
  if (auto* renderer = GetComponent<Platform::SpriteRenderer>()) renderer->SetEnabled(false);
}

}  // namespace Brennik::Scripts::Room
