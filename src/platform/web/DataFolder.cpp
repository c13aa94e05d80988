/*
 * Wraps a save store so that reads pass straight through, while a write goes to the inner store
 * and then asks the page to sync.
 */
#include "platform/web/DataFolder.h"

// In shell/library.js: asks the page to sync (shell/pre.js).
extern "C" void moocafe_sync_data_folder();

namespace Brennik::Platform::Web {
namespace {

class Synced final : public KeyValueStore {
 public:
  explicit Synced(std::shared_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  std::optional<std::string> LoadText(const std::string& key) override { return inner_->LoadText(key); }
  void SaveText(const std::string& key, const std::string& json) override {
    // The inner write comes first, since a sync requested before it could miss the new value. If
    // it throws, no sync is requested.
    inner_->SaveText(key, json);
    SyncDataFolder();
  }
  void DeleteKey(const std::string& key) override {
    inner_->DeleteKey(key);
    SyncDataFolder();
  }

 private:
  std::shared_ptr<KeyValueStore> inner_;
};

}  // namespace

void SyncDataFolder() { moocafe_sync_data_folder(); }

std::shared_ptr<KeyValueStore> SyncedStore(std::shared_ptr<KeyValueStore> inner) {
  return std::make_shared<Synced>(std::move(inner));
}

}  // namespace Brennik::Platform::Web
