/*
 * Climbs from the clicked button to the topmost ancestor and destroys that whole tree, from the
 * hiding tween's callback when a tween is set, at once otherwise.
 */
#include "ads/CloseLoadingAdFailed.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace Brennik::Scripts::Ads {

void CloseLoadingAdFailed::OnButtonClick() {
  Platform::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  // Held as a Ref because the callback can run after the root is already gone; Get then yields
  // null and nothing is destroyed.
  Platform::Ref<Platform::GameObject> target(root);
  Platform::World& world = GetWorld();
  auto destroyRoot = [target, &world] {
    if (auto* o = target.Get()) world.Destroy(o);
  };
  if (auto* tween = deleteTargetDOTweenSetting.Get()) {
    tween->StartHidingTweens(destroyRoot);
    return;
  }
  Platform::Debug::LogError("CloseLoadingAdFailed on " + gameObject()->Path() +
                            ": deleteTargetDOTweenSetting is not set; the dialog is removed without animation");
  destroyRoot();
}

}  // namespace Brennik::Scripts::Ads
