/*
 * Ties the bonus game's component types to the text names the registry knows them by. Each name is
 * a literal and not derived from the type, so renaming a class leaves its name as it was, while
 * changing a string breaks whatever data still uses the old one.
 */
#include "bonus/RegisterBonus.h"

#include "bonus/BackToExplainButton.h"
#include "bonus/CloseButton.h"
#include "bonus/CloseOmakeMenuButton.h"
#include "bonus/DontWatchAd.h"
#include "bonus/OmakeButton.h"
#include "bonus/OmakeCheck.h"
#include "bonus/OmakeManager.h"
#include "bonus/OmakeMenuButton.h"
#include "bonus/StartOmakeButton.h"
#include "bonus/ViewAnswerButton.h"
#include "bonus/WatchAd.h"
#include "platform/data/ComponentRegistry.h"

namespace Brennik::Scripts {

void RegisterBonusComponents(Platform::ComponentRegistry& registry) {
  using namespace UI::Title;
  registry.Add<Omake::OmakeManager>("OmakeManager");
  registry.Add<Omake::EasyOmakeCheck>("EasyOmakeCheck");
  registry.Add<Omake::DifficultOmakeCheck>("DifficultOmakeCheck");
  registry.Add<Omake::ViewAnswerButton>("ViewAnswerButton");
  registry.Add<Button::OmakeButton>("OmakeButton");
  registry.Add<AdForOmake::WatchAd>("WatchAd");
  registry.Add<AdForOmake::DontWatchAd>("DontWatchAd");
  // The one name here that carries its namespace; the class is called just CloseButton, a name the
  // hint panel's button has too.
  registry.Add<ExplainForOmake::CloseButton>("ExplainForOmake.CloseButton");
  registry.Add<ExplainForOmake::StartOmakeButton>("StartOmakeButton");
  registry.Add<Omake::BackToExplainButton>("BackToExplainButton");
  registry.Add<Omake::OmakeMenuButton>("OmakeMenuButton");
  registry.Add<Omake::CloseOmakeMenuButton>("CloseOmakeMenuButton");
}

}  // namespace Brennik::Scripts
