/*
 * Turns a click on the door into the change to the clear scene. OnClick silences the music, raises
 * the loading flag and shows the canvas; the canvas callback then starts a timer, and the timer
 * loads the scene.
 */
#include "ui/scenes/ClearDoor.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/rx/Scheduler.h"
#include "state/EventTriggerExtension.h"
#include "state/InputManager.h"
#include "ui/scenes/LoadingCanvas.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::MainGame {
using namespace Platform;

namespace {
constexpr double kDelayBeforeLoad = 1.0;
}

void ClearDoor::Start() {
  State::EventTriggerExtension::AddEventListener(*gameObject(), EventTriggerType::PointerClick, [this] { OnClick(); });
}

void ClearDoor::OnClick() {
  // Fetched first: without an InputManager the click throws before the music stops. Audio, by
  // contrast, may be absent.
  auto& gate = Require(State::InputManager::Instance(), "InputManager");
  if (auto* audio = Audio::AudioManager::Instance()) {
    audio->BGMStop();
    audio->SEPlayOneShot(_exitClip);
  }
  gate.SetIsLoadingScene(true);
  Ref<ClearDoor> self(this);
  try {
    Scenes::ShowLoadingCanvas(*this, _loadingCanvasPrefab, "_loadingCanvasPrefab", [self] {
      // The door may be gone by the time the canvas has appeared; the timer needs it alive.
      if (!self) return;
      World* world = &self->GetWorld();
      Rx::StartTimer(*self.Get(), kDelayBeforeLoad, [world] { world->sceneManager().LoadSceneAsync("Clear"); });
    });
  } catch (...) {
    // An unset template or a canvas without its tween throws; no new scene would then come to
    // lower the flag.
    gate.SetIsLoadingScene(false);
    throw;
  }
}

}  // namespace Brennik::Scripts::UI::MainGame
