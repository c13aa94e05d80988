/*
 * Fills the component registry with the classes of the hint feature. The template argument picks
 * the C++ class and the string is the name it is registered under, so the two are independent:
 * renaming a class leaves its registered name as it was until the string is changed too.
 */
#include "hints/RegisterHints.h"

#include "hints/CloseButton.h"
#include "hints/CloseHintMenuButton.h"
#include "hints/HintManager.h"
#include "hints/HintMenu.h"
#include "hints/HintReleaseManager.h"
#include "hints/OpenHintButton.h"
#include "hints/OpenHintMenuButton.h"
#include "hints/TestManager.h"
#include "platform/data/ComponentRegistry.h"

namespace Brennik::Scripts {

void RegisterHintsComponents(Platform::ComponentRegistry& registry) {
  registry.Add<Hint::HintManager>("HintManager");
  registry.Add<Hint::HintReleaseManager>("HintReleaseManager");
  registry.Add<Hint::HintMenu>("HintMenu");
  registry.Add<Hint::OpenHintButton>("OpenHintButton");
  registry.Add<Hint::OpenHintMenuButton>("OpenHintMenuButton");
  registry.Add<Hint::CloseHintMenuButton>("CloseHintMenuButton");
  // The hint panel's close button; the bonus explanation has a CloseButton of its own.
  registry.Add<Hint::CloseButton>("CloseButton");
  registry.Add<Hint::TestManager>("TestManager");
}

}  // namespace Brennik::Scripts
