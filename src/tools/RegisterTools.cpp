/*
 * Makes the two developer tools known to the component registry, each under a string equal to its
 * class name.
 */
#include "tools/RegisterTools.h"

#include "platform/data/ComponentRegistry.h"
#include "tools/ScreenShot.h"
#include "tools/TransformLog.h"

namespace Brennik::Scripts {

void RegisterToolsComponents(Platform::ComponentRegistry& registry) {
  registry.Add<Tools::ScreenShot>("ScreenShot");
  registry.Add<Tools::TransformLog>("TransformLog");
}

}  // namespace Brennik::Scripts
