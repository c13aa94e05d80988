/*
 * A click brings up the loading canvas, and its completion callback starts loading the title.
 */
#include "ui/scenes/BackToTitleButton.h"

#include "platform/core/World.h"
#include "ui/scenes/LoadingCanvas.h"

namespace Brennik::Scripts::UI::Clear {
using namespace Platform;

void BackToTitleButton::OnButtonClick() {
  // The callback holds the world, not the button, so it does not touch this object.
  World* world = &GetWorld();
  Scenes::ShowLoadingCanvas(*this, _loadingCanvasPrefab, "_loadingCanvasPrefab",
                            [world] { world->sceneManager().LoadSceneAsync("Title"); });
}

}  // namespace Brennik::Scripts::UI::Clear
