/*
 * Copies the configured string into the Text beside it once, in Awake, and throws when the object
 * has no Text.
 */
#include "ui/screen/TextSetter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/Ref.h"
#include "platform/render/Text.h"

namespace Brennik::Scripts::UI::Screen {
using namespace Platform;

void TextSetter::Awake() {
  auto* text = GetComponent<Text>();
  if (!text) Platform::ThrowNeeds(*this, "needs a Text on the same object");
  text->text = _text;
}

}  // namespace Brennik::Scripts::UI::Screen
