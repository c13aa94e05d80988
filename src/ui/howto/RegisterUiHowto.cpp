/*
 * Registers the tutorial canvas, its OK button, the item demonstration and the help button under
 * their class names. HelpButton lives in the Tool namespace, the other three in HowTo.
 */
#include "ui/howto/RegisterUiHowto.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/howto/AnimExplainUseItem.h"
#include "ui/howto/HelpButton.h"
#include "ui/howto/HowToCanvas.h"
#include "ui/howto/OkButton.h"

namespace Brennik::Scripts {

void RegisterUiHowtoComponents(Platform::ComponentRegistry& registry) {
  registry.Add<UI::MainGame::HowTo::HowToCanvas>("HowToCanvas");
  registry.Add<UI::MainGame::HowTo::OkButton>("OkButton");
  registry.Add<UI::MainGame::Tool::HelpButton>("HelpButton");
  registry.Add<UI::MainGame::HowTo::AnimExplainUseItem>("AnimExplainUseItem");
}

}  // namespace Brennik::Scripts
