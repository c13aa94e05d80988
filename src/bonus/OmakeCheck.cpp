/*
 * Subscribes to pointer clicks on its own object in Start and passes the configured difference
 * name to the OmakeManager.
 */
#include "bonus/OmakeCheck.h"

#include "platform/core/GameObject.h"
#include "state/EventTriggerExtension.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::Title::Omake {
using namespace Platform;

template <class Name>
void OmakeCheck<Name>::Start() {
  State::EventTriggerExtension::AddEventListener(*this->gameObject(), EventTriggerType::PointerClick,
                                                 [this] { OnClick(); });
}

template <class Name>
void OmakeCheck<Name>::OnClick() {
  // The manager is looked up at click time, so it need not exist yet when Start runs.
  Require(OmakeManager::Instance(), "OmakeManager").OnFind(_mistakeName);
}

// The template bodies are visible only in this file, so a further name type needs its own
// instantiation here to link.
template class OmakeCheck<OmakeManager::EasyMistakeName>;
template class OmakeCheck<OmakeManager::DifficultMistakeName>;

}  // namespace Brennik::Scripts::UI::Title::Omake
