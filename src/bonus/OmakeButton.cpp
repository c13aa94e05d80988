/*
 * Queries IsUnlockedOmake on each click and keeps no copy in the button, so the choice of canvas
 * follows the state at that moment.
 */
#include "bonus/OmakeButton.h"

#include "state/SaveAccess.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::Button {

void OmakeButton::OnButtonClick() {
  if (State::LoadGameState(State::GameStateName::IsUnlockedOmake))
    Panels::Create(*this, _explainForOmakeCanvasPrefab, "_explainForOmakeCanvasPrefab");
  else
    Panels::Create(*this, _adForOmakeCanvasPrefab, "_adForOmakeCanvasPrefab");
}

}  // namespace Brennik::Scripts::UI::Title::Button
