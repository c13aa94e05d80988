/*
 * Saves the progress, shows the loading canvas and loads the title from its callback.
 */
#include "ui/scenes/TitleButton.h"

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "state/StateManager.h"
#include "ui/scenes/LoadingCanvas.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::MainGame::Menu {
using namespace Platform;

void TitleButton::OnButtonClick() {
  // Saving comes first: without a StateManager the click throws before a canvas covers the menu.
  Require(State::StateManager::Instance(), "StateManager").SaveStates();
  World* world = &GetWorld();
  Scenes::ShowLoadingCanvas(*this, loadingCanvasPrefab, "loadingCanvasPrefab", [world] {
    Debug::Log("Change To Title Scene");
    world->sceneManager().LoadSceneAsync("Title");
  });
}

}  // namespace Brennik::Scripts::UI::MainGame::Menu
