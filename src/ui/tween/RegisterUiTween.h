/*
 * Declares the tween registration call, naming the registry by forward declaration only.
 */
#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// DOTweenSetting, DOTweenSettingPreview.
void RegisterUiTweenComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
