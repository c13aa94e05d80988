/*
 * Wipes the progress and reloads the main game, all inside the canvas callback, so nothing is
 * reset if the canvas cannot be shown.
 */
#include "ui/scenes/ResetButton.h"

#include "platform/core/World.h"
#include "state/SaveAccess.h"
#include "state/StateManager.h"
#include "ui/scenes/LoadingCanvas.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::MainGame::Menu {
using namespace Platform;

void ResetButton::OnButtonClick() {
  World* world = &GetWorld();
  Scenes::ShowLoadingCanvas(*this, _loadingCanvasPrefab, "_loadingCanvasPrefab", [world] {
    auto& states = Require(State::StateManager::Instance(), "StateManager");
    states.CreateNewStateData();
    states.CreateNewItemFirstGetData();
    // Written before the load, so the new MainGameManager reads false and shows the tutorial.
    State::SaveGameState(State::GameStateName::doWatchHowto, false);
    world->sceneManager().LoadScene("MainGame");
  });
}

}  // namespace Brennik::Scripts::UI::MainGame::Menu
