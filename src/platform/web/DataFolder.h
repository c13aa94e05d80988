#pragma once
#include <memory>

#include "platform/save/KeyValueStore.h"

namespace Brennik::Platform::Web {

// The page's data folder (kDataFolder) is IndexedDB, filled before main starts (shell/pre.js). A
// write lands in memory first; it is kept once the folder is synced to IndexedDB, which runs in
// the background and is coalesced when a sync is already under way.
void SyncDataFolder();

// A save store whose every save and delete is followed by a sync of the data folder, so a
// closed tab or a killed browser loses nothing that was saved.
std::shared_ptr<KeyValueStore> SyncedStore(std::shared_ptr<KeyValueStore> inner);

}  // namespace Brennik::Platform::Web
