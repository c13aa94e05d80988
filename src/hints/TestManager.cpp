/*
 * Settles the test mode once, in Awake, and only for the copy that becomes the persistent
 * singleton.
 */
#include "hints/TestManager.h"

#include "platform/app/AppContext.h"
#include "platform/core/World.h"

namespace Brennik::Scripts::Hint {

void TestManager::Awake() {
  if (!SetPersistentSingleton()) return;
  isTestMode = GetWorld().Service<Platform::AppContext>().SettingBool("hints.isTestMode", isTestMode);
}

}  // namespace Brennik::Scripts::Hint
