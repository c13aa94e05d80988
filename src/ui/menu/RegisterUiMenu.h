#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// The menu, reset and credit panel buttons, the store page buttons and the sound switch.
void RegisterUiMenuComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
