#pragma once

namespace Brennik::Platform {
class ComponentRegistry;

// The runtime's built-in component types, by the names editor data uses.
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace Brennik::Platform
