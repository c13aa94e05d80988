/*
 * Adds the three screen components to the registry, each under a string equal to its class name,
 * so a rename must change both.
 */
#include "ui/screen/RegisterUiScreen.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/screen/CameraInit.h"
#include "ui/screen/CanvasInit.h"
#include "ui/screen/TextSetter.h"

namespace Brennik::Scripts {

void RegisterUiScreenComponents(Platform::ComponentRegistry& registry) {
  using namespace UI::Screen;
  registry.Add<CameraInit>("CameraInit");
  registry.Add<CanvasInit>("CanvasInit");
  registry.Add<TextSetter>("TextSetter");
}

}  // namespace Brennik::Scripts
