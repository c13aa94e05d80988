/*
 * Adds the two tween setting components to the registry it is given, each under a string equal to
 * its class name.
 */
#include "ui/tween/RegisterUiTween.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/tween/DOTweenSetting.h"
#include "ui/tween/DOTweenSettingPreview.h"

namespace Brennik::Scripts {

void RegisterUiTweenComponents(Platform::ComponentRegistry& registry) {
  registry.Add<UI::Tween::DOTweenSetting>("DOTweenSetting");
  registry.Add<UI::Tween::DOTweenSettingPreview>("DOTweenSettingPreview");
}

}  // namespace Brennik::Scripts
