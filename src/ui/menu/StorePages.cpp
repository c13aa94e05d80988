/*
 * Turns a setting key into an address and hands it to the application context, so the buttons need
 * to know only their key.
 */
#include "ui/menu/StorePages.h"

#include "platform/app/AppContext.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"

namespace Brennik::Scripts::UI::Menu {
using namespace Platform;

void OpenStorePage(World& world, const char* settingKey) {
  const auto& app = world.Service<AppContext>();
  const std::string url = app.SettingString(settingKey);
  // An empty address ends here with a warning that names the key.
  if (url.empty()) {
    Debug::LogWarning(std::string("no store page: the setting \"") + settingKey + "\" is not set");
    return;
  }
  app.OpenURL(url);
}

}  // namespace Brennik::Scripts::UI::Menu
