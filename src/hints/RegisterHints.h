#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// HintManager, HintReleaseManager, HintMenu, OpenHintButton, OpenHintMenuButton,
// CloseHintMenuButton, CloseButton (the hint panel's), TestManager.
void RegisterHintsComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
