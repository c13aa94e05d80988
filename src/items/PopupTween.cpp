/*
 * Looks up the show/hide component of a pop-up and throws if it is absent, so callers get a
 * reference they need not test.
 */
#include "items/PopupTween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Item {

UI::Tween::DOTweenSetting& PopupTween(Platform::GameObject& root) {
  // A root without children ends in the same error as a child without the component.
  Platform::Transform* first = root.transform()->childCount() > 0 ? root.transform()->GetChild(0) : nullptr;
  auto* tween = first ? first->gameObject()->GetComponent<UI::Tween::DOTweenSetting>() : nullptr;
  if (!tween)
    throw Platform::MissingReference("\"" + root.Path() + "\": the first child of a pop-up carries no DOTweenSetting");
  return *tween;
}

}  // namespace Brennik::Scripts::Item
