#include "bonus/StartOmakeButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::ExplainForOmake {
using namespace Platform;
using Omake::OmakeLevelType;

void StartOmakeButton::CreateLevel() {
  switch (_omakeLevel) {
    case OmakeLevelType::Difficult:
      Panels::Create(*this, _difficultOmakeCanvasPrefab, "_difficultOmakeCanvasPrefab");
      return;
    case OmakeLevelType::Easy:
      Panels::Create(*this, _easyOmakeCanvasPrefab, "_easyOmakeCanvasPrefab");
      return;
  }
  throw ArgumentOutOfRange("_omakeLevel", static_cast<long long>(_omakeLevel));
}

void StartOmakeButton::OnButtonClick() {
  // Checked before the cover goes up: a cover whose level cannot be made would stay for good.
  if (!IsDefined(_omakeLevel)) throw ArgumentOutOfRange("_omakeLevel", static_cast<long long>(_omakeLevel));
  GameObject& black = Panels::Create(*this, _blackCanvasPrefab, "_blackCanvasPrefab");
  auto& cover = Panels::FirstChildTween(black);
  // A cover that showed itself would drop the step below and stay up.
  cover.ChangeToNotAutoStart();
  Ref<StartOmakeButton> self(this);
  Ref<GameObject> blackRef(&black);
  cover.StartShowingTweens([self, blackRef] {
    if (!self || !blackRef) return;
    self->CreateLevel();
    Panels::HideAndDestroy(Panels::FirstChildTween(*blackRef.Get()), *blackRef.Get());
    GameObject& explain = Panels::RootOf(*self.Get());
    explain.world().Destroy(&explain);
  });
}

}  // namespace Brennik::Scripts::UI::Title::ExplainForOmake
