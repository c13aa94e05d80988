/*
 * Declares the call that registers the button component.
 */
#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// ButtonBase.
void RegisterUiButtonsComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
