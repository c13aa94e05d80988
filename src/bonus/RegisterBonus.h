#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// The bonus game (OmakeManager, its tap areas, ViewAnswerButton) and the canvases around it.
// The explanation's close button is registered as "ExplainForOmake.CloseButton", apart from the
// hint panel's "CloseButton".
void RegisterBonusComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
