/*
 * Finds the level's manager by tag, has it reveal its differences, then hides and destroys the
 * menu that holds the button.
 */
#include "bonus/ViewAnswerButton.h"

#include "bonus/OmakeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::Omake {
using namespace Platform;

namespace {
constexpr const char* kOmakeManagerTag = "OmakeManager";
}

void ViewAnswerButton::OnButtonClick() {
  GameObject* tagged = GetWorld().FindWithTag(kOmakeManagerTag);
  auto* manager = tagged ? tagged->GetComponent<OmakeManager>() : nullptr;
  // A missing tag and a tagged object without the component both end here, before anything is
  // revealed or closed.
  if (!manager) throw MissingReference("ViewAnswerButton: no object tagged \"OmakeManager\" with an OmakeManager");
  manager->DisplayAllAnswer();
  GameObject& menu = Panels::AncestorOf(*this, 2, "bonus menu two levels above it");
  Panels::HideAndDestroy(Panels::OwnTween(menu), menu);
}

}  // namespace Brennik::Scripts::UI::Title::Omake
