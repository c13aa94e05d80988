/*
 * Instantiates the menu template on a click and starts its show animation; a missing template or
 * animation component is logged instead of thrown.
 */
#include "hints/OpenHintMenuButton.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Hint {

void OpenHintMenuButton::OnButtonClick() {
  if (!_hintMenuCanvasPrefab) {
    Platform::Debug::LogError("OpenHintMenuButton on " + gameObject()->Path() + ": _hintMenuCanvasPrefab is not set");
    return;
  }
  Platform::GameObject* menu = Platform::Instantiate(GetWorld(), _hintMenuCanvasPrefab);
  // The component is looked for on the first child, not on the root, and the empty test must come
  // first because front() needs an element.
  UI::Tween::DOTweenSetting* tween =
      menu->children().empty() ? nullptr : menu->children().front()->GetComponent<UI::Tween::DOTweenSetting>();
  if (!tween) {
    Platform::Debug::LogError("OpenHintMenuButton: the menu " + menu->name() +
                              " has no DOTweenSetting on its first child");
    return;
  }
  tween->StartShowingTweens();
}

}  // namespace Brennik::Scripts::Hint
