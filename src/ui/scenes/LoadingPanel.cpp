/*
 * Subscribes the loading canvas to failed scene loads, so that a failure lowers the loading flag
 * and removes the cover.
 */
#include "ui/scenes/LoadingPanel.h"

#include "platform/core/World.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::UI::Scenes {

void LoadingPanel::Awake() {
  Platform::World& world = GetWorld();
  Platform::Ref<Platform::GameObject> cover(gameObject());
  world.sceneManager()
      .OnLoadFailed([&world, cover](const std::string&, const std::string&) {
        // The error itself is logged by the scene manager.
        if (auto* gate = State::InputManager::Instance()) gate->SetIsLoadingScene(false);
        // The reference yields null if the cover is already gone, so it is not destroyed twice.
        if (auto* o = cover.Get()) world.Destroy(o);
      })
      .AddTo(this);
}

}  // namespace Brennik::Scripts::UI::Scenes
