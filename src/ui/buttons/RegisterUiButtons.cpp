/*
 * Makes the plain button component available from the registry under its class name.
 */
#include "ui/buttons/RegisterUiButtons.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts {

void RegisterUiButtonsComponents(Platform::ComponentRegistry& registry) {
  registry.Add<UI::Buttons::ButtonBase>("ButtonBase");
}

}  // namespace Brennik::Scripts
