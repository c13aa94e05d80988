#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// Registers every game component type with the names editor data uses.
void RegisterGameComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
