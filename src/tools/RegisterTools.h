/*
 * Declares the registration call for the tools; a forward declaration of the registry is enough
 * here.
 */
#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// ScreenShot, TransformLog.
void RegisterToolsComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
