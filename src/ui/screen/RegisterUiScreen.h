#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// CameraInit, CanvasInit, TextSetter.
void RegisterUiScreenComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
