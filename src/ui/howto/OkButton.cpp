/*
 * Looks up the tutorial canvas on the root of its own hierarchy at each click, so no reference has
 * to be set in data, and a root without one raises an error.
 */
#include "ui/howto/OkButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/Ref.h"
#include "ui/howto/HowToCanvas.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::HowTo {
using namespace Platform;

void OkButton::OnButtonClick() {
  GameObject& root = Panels::RootOf(*this);
  auto* canvas = root.GetComponent<HowToCanvas>();
  if (!canvas) Platform::ThrowNeeds(*this, "its root has no HowToCanvas");
  canvas->NextPage();
}

}  // namespace Brennik::Scripts::UI::MainGame::HowTo
