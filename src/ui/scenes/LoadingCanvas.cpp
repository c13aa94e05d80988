#include "ui/scenes/LoadingCanvas.h"

#include "audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Scenes {
using namespace Platform;

void ShowLoadingCanvas(const Component& owner, const Template& templ, const char* field,
                       std::function<void()> onShown) {
  GameObject& canvas = Panels::Create(owner, templ, field);
  Tween::DOTweenSetting* tween = nullptr;
  try {
    tween = &Panels::FirstChildTween(canvas);
  } catch (...) {
    canvas.world().Destroy(&canvas);
    throw;
  }
  tween->ChangeToNotAutoStart();
  tween->StartShowingTweens(std::move(onShown));
}

void EnterScene(Component& manager, const AudioClip& bgm, std::function<void(GameObject&)> onHidden) {
  // Music is not worth a stuck scene: without an audio manager (a warning is logged) go on.
  if (auto* audio = Audio::AudioManager::Instance()) audio->BGMLoadAndPlay(bgm);

  GameObject* panel = manager.GetWorld().FindWithTag(kLoadingPanelTag);
  if (!panel) return;
  Ref<GameObject> panelRef(panel);
  Ref<Component> self(&manager);
  auto finish = [panelRef, self, onHidden = std::move(onHidden)] {
    if (!self || !panelRef) return;
    onHidden(*panelRef.Get());
  };
  auto* tween = panel->GetComponentInChildren<Tween::DOTweenSetting>();
  if (!tween) {
    // Leaving the cover up would keep the game locked; take it away at once instead.
    Debug::LogError("The loading canvas \"" + panel->Path() + "\" has no DOTweenSetting; removed without hiding");
    finish();
    return;
  }
  tween->StartHidingTweens(std::move(finish));
}

}  // namespace Brennik::Scripts::UI::Scenes
