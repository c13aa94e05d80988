/*
 * Enters the scene managers, the loading canvas's components and the scene-changing controls in
 * the component registry, pairing a C++ type with a string name.
 */
#include "ui/scenes/RegisterUiScenes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/scenes/BackToTitleButton.h"
#include "ui/scenes/ClearDoor.h"
#include "ui/scenes/ClearManager.h"
#include "ui/scenes/LoadingCowAnim.h"
#include "ui/scenes/LoadingPanel.h"
#include "ui/scenes/MainGameManager.h"
#include "ui/scenes/ResetButton.h"
#include "ui/scenes/StartGameButton.h"
#include "ui/scenes/TitleButton.h"
#include "ui/scenes/TitleManager.h"

namespace Brennik::Scripts {

void RegisterUiScenesComponents(Platform::ComponentRegistry& registry) {
  // The types come from several namespaces and are written out from UI downwards, while the
  // strings carry the bare class name. A new component needs its include above and a line here.
  registry.Add<UI::Scenes::LoadingPanel>("LoadingPanel");
  registry.Add<UI::Scenes::LoadingCowAnim>("LoadingCowAnim");
  registry.Add<UI::Title::TitleManager>("TitleManager");
  registry.Add<UI::MainGame::MainGameManager>("MainGameManager");
  registry.Add<UI::Clear::ClearManager>("ClearManager");
  registry.Add<UI::Title::Button::StartGameButton>("StartGameButton");
  registry.Add<UI::MainGame::Menu::TitleButton>("TitleButton");
  registry.Add<UI::Clear::BackToTitleButton>("BackToTitleButton");
  registry.Add<UI::MainGame::Menu::ResetButton>("ResetButton");
  registry.Add<UI::MainGame::ClearDoor>("ClearDoor");
}

}  // namespace Brennik::Scripts
