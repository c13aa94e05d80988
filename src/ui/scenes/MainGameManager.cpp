/*
 * Enters the main game through EnterScene. When the canvas has hidden, the callback destroys it,
 * lowers the loading flag and then decides on the tutorial.
 */
#include "ui/scenes/MainGameManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "state/InputManager.h"
#include "state/SaveAccess.h"
#include "ui/scenes/LoadingCanvas.h"
#include "ui/scenes/Panels.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::MainGame {
using namespace Platform;

void MainGameManager::Start() {
  Ref<MainGameManager> self(this);
  Scenes::EnterScene(*this, _bgmAudioClip, [self](GameObject& panel) {
    panel.world().Destroy(&panel);
    Require(State::InputManager::Instance(), "InputManager").SetIsLoadingScene(false);
    if (self) self->JudgeDisplayTutorial();
  });
}

void MainGameManager::JudgeDisplayTutorial() {
  // True means the tutorial has been watched. ResetButton stores false here, which brings it back
  // after the reload.
  if (State::LoadGameState(State::GameStateName::doWatchHowto)) return;
  GameObject& canvas = Panels::Create(*this, _howToCanvasPrefab, "_howToCanvasPrefab");
  // The copy needs a DOTweenSetting on its first child; FirstChildTween throws otherwise.
  Panels::FirstChildTween(canvas).StartShowingTweens();
}

}  // namespace Brennik::Scripts::UI::MainGame
