#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// The scene managers, the loading canvas's components and the five scene changers.
void RegisterUiScenesComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
