/*
 * Enters the clear scene through EnterScene, whose callback finishes the handover once the canvas
 * is hidden.
 */
#include "ui/scenes/ClearManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "state/InputManager.h"
#include "ui/scenes/LoadingCanvas.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::Clear {
using namespace Platform;

void ClearManager::Start() {
  Scenes::EnterScene(*this, _bgmAudioClip, [](GameObject& panel) {
    // Lowers the flag that ClearDoor raised, after the hide has ended.
    Require(State::InputManager::Instance(), "InputManager").SetIsLoadingScene(false);
    panel.world().Destroy(&panel);
  });
}

}  // namespace Brennik::Scripts::UI::Clear
