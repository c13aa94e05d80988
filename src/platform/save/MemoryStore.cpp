/*
 * Keeps the save texts in a map that lasts as long as the object, with one mutex taken by every
 * read and write of it.
 */
#include <map>
#include <mutex>

#include "platform/save/KeyValueStore.h"

namespace Brennik::Platform {

namespace {

// Holds the JSON texts as the SQLite store does, so a test sees the same values and damage.
class MemoryStore final : public KeyValueStore {
 public:
  explicit MemoryStore(bool canSave) : canSave_(canSave) {}
  // Only reports the flag: SaveText still accepts values when this is false, so they can be read
  // back during the run.
  bool CanSave() override { return canSave_; }
  bool HasKey(const std::string& key) override {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
  }
  std::optional<std::string> LoadText(const std::string& key) override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void SaveText(const std::string& key, const std::string& json) override {
    std::lock_guard lock(mutex_);
    // The text is stored unchecked, so invalid JSON is noticed only when a typed load parses it.
    values_[key] = json;
  }
  void DeleteKey(const std::string& key) override {
    std::lock_guard lock(mutex_);
    // Erasing an absent key does nothing.
    values_.erase(key);
  }

 private:
  const bool canSave_;
  std::mutex mutex_;
  std::map<std::string, std::string> values_;
};

}  // namespace

std::shared_ptr<KeyValueStore> NewMemoryStore(bool canSave) { return std::make_shared<MemoryStore>(canSave); }

}  // namespace Brennik::Platform
