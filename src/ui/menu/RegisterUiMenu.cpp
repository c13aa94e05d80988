/*
 * Enters the menu's button classes in the component registry, pairing a C++ type with a string
 * name.
 */
#include "ui/menu/RegisterUiMenu.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/menu/CloseCreditPanelButton.h"
#include "ui/menu/CloseMenuButton.h"
#include "ui/menu/CloseResetPanelButton.h"
#include "ui/menu/LanguageButton.h"
#include "ui/menu/OpenCreditButton.h"
#include "ui/menu/OpenMenuButton.h"
#include "ui/menu/OpenResetPanelButton.h"
#include "ui/menu/OtherAppButton.h"
#include "ui/menu/ReviewButton.h"
#include "ui/menu/SoundButton.h"

namespace Brennik::Scripts {

void RegisterUiMenuComponents(Platform::ComponentRegistry& registry) {
  using namespace UI::MainGame::Menu;
  // OpenMenuButton, like OtherAppButton below, lives outside UI::MainGame::Menu, so the using
  // directive does not reach it and its namespace is spelled out.
  registry.Add<UI::MainGame::Tool::OpenMenuButton>("OpenMenuButton");
  // The string is written by hand and does not follow the class: renaming the class leaves the
  // registered name as it was.
  registry.Add<CloseMenuButton>("CloseMenuButton");
  registry.Add<OpenResetPanelButton>("OpenResetPanelButton");
  registry.Add<CloseResetPanelButton>("CloseResetPanelButton");
  registry.Add<OpenCreditButton>("OpenCreditButton");
  registry.Add<CloseCreditPanelButton>("CloseCreditPanelButton");
  registry.Add<ReviewButton>("ReviewButton");
  registry.Add<UI::Title::Button::OtherAppButton>("OtherAppButton");
  registry.Add<SoundButton>("SoundButton");
  registry.Add<LanguageButton>("LanguageButton");
}

}  // namespace Brennik::Scripts
