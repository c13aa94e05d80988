/*
 * Plays the hide animation of the pop-up this button belongs to and leaves the destruction of its
 * root to the callback.
 */
#include "items/ItemDetailPanelCloseButton.h"

#include "items/PopupTween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Item {

void ItemDetailPanelCloseButton::OnButtonClick() {
  // A Ref, because the root may be gone before the callback runs.
  Platform::Ref<Platform::GameObject> root = transform()->root()->gameObject();
  PopupTween(*root).StartHidingTweens([root] {
    if (root) root->world().Destroy(root.Get());
  });
}

}  // namespace Brennik::Scripts::Item
