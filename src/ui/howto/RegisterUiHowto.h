#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// HowToCanvas, OkButton, HelpButton, AnimExplainUseItem.
void RegisterUiHowtoComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
