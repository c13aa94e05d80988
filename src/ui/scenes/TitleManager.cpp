/*
 * Enters the title through EnterScene; a loading canvas that came along is destroyed after its
 * hide.
 */
#include "ui/scenes/TitleManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "ui/scenes/LoadingCanvas.h"

namespace Brennik::Scripts::UI::Title {
using namespace Platform;

void TitleManager::Start() {
  Scenes::EnterScene(*this, _bgmAudioClip, [](GameObject& panel) { panel.world().Destroy(&panel); });
}

}  // namespace Brennik::Scripts::UI::Title
