#include "ui/scenes/StartGameButton.h"

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "state/InputManager.h"
#include "ui/scenes/LoadingCanvas.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::Title::Button {
using namespace Platform;

void StartGameButton::OnButtonClick() {
  auto& gate = Require(State::InputManager::Instance(), "InputManager");
  gate.SetIsLoadingScene(true);
  World* world = &GetWorld();
  try {
    Scenes::ShowLoadingCanvas(*this, _loadingCanvasPrefab, "_loadingCanvasPrefab", [world] {
      Debug::Log("Change To MainGame Scene");
      world->sceneManager().LoadSceneAsync("MainGame");
    });
  } catch (...) {
    // No cover and no scene change: a closed gate would stay closed for good.
    gate.SetIsLoadingScene(false);
    throw;
  }
}

}  // namespace Brennik::Scripts::UI::Title::Button
