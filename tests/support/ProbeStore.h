#pragma once
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/save/KeyValueStore.h"

namespace Brennik::Testing {

// A store in memory that counts the saves of each key and can fail the reads of one key, or every
// save, as a disk error would.
class ProbeStore final : public Platform::KeyValueStore {
 public:
  explicit ProbeStore(std::string unreadableKey = {}) : unreadable_(std::move(unreadableKey)) {}
  bool failSaves = false;
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  std::optional<std::string> LoadText(const std::string& key) override {
    if (!unreadable_.empty() && key == unreadable_) throw std::runtime_error("disk I/O error");
    return inner_->LoadText(key);
  }
  void SaveText(const std::string& key, const std::string& json) override {
    if (failSaves) throw std::runtime_error("disk full");
    ++saves_[key];
    inner_->SaveText(key, json);
  }
  void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
  // The stored texts, read past the failure.
  Platform::KeyValueStore& inner() { return *inner_; }
  int Saves(const std::string& key) const {
    auto it = saves_.find(key);
    return it == saves_.end() ? 0 : it->second;
  }

 private:
  std::string unreadable_;
  std::map<std::string, int> saves_;
  std::shared_ptr<Platform::KeyValueStore> inner_ = Platform::NewMemoryStore();
};

}  // namespace Brennik::Testing
