/*
 * Gathers the registration functions of the game's areas behind two calls, one for component types
 * and one for script commands. Each area receives the same registry and adds its own entries, as
 * the bonus area does, so a new area needs its include and a line here.
 */
#include "game/GameComponents.h"

#include "ads/RegisterAds.h"
#include "audio/RegisterAudio.h"
#include "bonus/RegisterBonus.h"
#include "hints/RegisterHints.h"
#include "items/RegisterItems.h"
#include "mystery/RegisterMystery.h"
#include "rooms/RegisterRooms.h"
#include "state/RegisterState.h"
#include "tools/RegisterTools.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/howto/RegisterUiHowto.h"
#include "ui/menu/RegisterUiMenu.h"
#include "ui/scenes/RegisterUiScenes.h"
#include "ui/screen/RegisterUiScreen.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Scripts {

void RegisterGameComponents(Platform::ComponentRegistry& r) {
  RegisterStateComponents(r);
  RegisterAudioComponents(r);
  RegisterUiTweenComponents(r);
  RegisterUiButtonsComponents(r);
  RegisterItemsComponents(r);
  RegisterRoomsComponents(r);
  RegisterMysteryComponents(r);
  RegisterAdsComponents(r);
  RegisterHintsComponents(r);
  RegisterUiScenesComponents(r);
  RegisterUiHowtoComponents(r);
  RegisterUiMenuComponents(r);
  RegisterUiScreenComponents(r);
  RegisterBonusComponents(r);
  RegisterToolsComponents(r);
}

// Only state, items and ads supply commands; these three also appear in the component list above,
// and the two registrations are separate calls.
void RegisterGameScriptCommands(Platform::ScriptCommands& c) {
  RegisterStateScriptCommands(c);
  RegisterItemsScriptCommands(c);
  RegisterAdsScriptCommands(c);
}

}  // namespace Brennik::Scripts
