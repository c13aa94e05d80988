/*
 * Creates the explanation canvas, starts its showing tween explicitly and leaves the level's
 * removal to that tween's callback.
 */
#include "bonus/BackToExplainButton.h"

#include "platform/core/World.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::Omake {
using namespace Platform;

void BackToExplainButton::OnButtonClick() {
  // Taken as a Ref since the level may be destroyed before the callback runs, which then does
  // nothing.
  Ref<GameObject> level(&Panels::RootOf(*this));
  GameObject& explain = Panels::Create(*this, _explainForOmakeCanvasPrefab, "_explainForOmakeCanvasPrefab");
  auto& tween = Panels::FirstChildTween(explain);
  tween.ChangeToNotAutoStart();
  tween.StartShowingTweens([level] {
    if (auto* o = level.Get()) o->world().Destroy(o);
  });
}

}  // namespace Brennik::Scripts::UI::Title::Omake
