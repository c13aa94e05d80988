/*
 * Closes a pop-up from any object inside it: climbs to the root, hands the destroy step to the
 * tween on the root's first child, and destroys at once if there is no such tween.
 */
#include "hints/CloseHintMenuButton.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Hint {

void HideAndDestroyRoot(Platform::GameObject& from) {
  Platform::GameObject* root = &from;
  while (root->parent()) root = root->parent();
  Platform::World& world = from.world();
  Platform::Ref<Platform::GameObject> target(root);
  // Looks the root up again when called, so a root that went away during the animation is not
  // destroyed twice.
  auto destroyRoot = [target, &world] {
    if (auto* o = target.Get()) world.Destroy(o);
  };
  UI::Tween::DOTweenSetting* tween =
      root->children().empty() ? nullptr : root->children().front()->GetComponent<UI::Tween::DOTweenSetting>();
  if (!tween) {
    // A pop-up without its animation still closes, so nothing stays on screen for good.
    Platform::Debug::LogError("the pop-up " + root->name() + " has no DOTweenSetting on its first child");
    destroyRoot();
    return;
  }
  tween->StartHidingTweens(destroyRoot);
}

void CloseHintMenuButton::OnButtonClick() { HideAndDestroyRoot(*gameObject()); }

}  // namespace Brennik::Scripts::Hint
