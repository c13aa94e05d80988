#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/OrderedDict.h"

namespace Brennik::Scripts::State {

// A dictionary whose indexer write calls the callbacks registered for the written key. Values
// iterate in insertion order (saves rely on it). Only the indexer write notifies; Add and Clear
// do not.
template <class TKey, class TValue>
class NotifyDictionary {
 public:
  using Callback = std::function<void(TValue)>;

  // The handle of one registration. Copies share one release step, which runs at most once.
  class NotifyDisposer {
   public:
    NotifyDisposer() = default;
    explicit NotifyDisposer(std::function<void()> disposeAction)
        : action_(std::make_shared<std::function<void()>>(std::move(disposeAction))) {}

    void Dispose() {
      if (!action_ || !*action_) return;
      auto release = std::move(*action_);
      *action_ = nullptr;
      release();
    }

   private:
    std::shared_ptr<std::function<void()>> action_;
  };

  // `dict[k] = v` writes and notifies; reading converts to the stored value.
  class Proxy {
   public:
    Proxy(NotifyDictionary& dict, TKey key) : dict_(dict), key_(std::move(key)) {}
    Proxy& operator=(TValue value) {
      dict_.Set(key_, std::move(value));
      return *this;
    }
    Proxy& operator=(const Proxy& other) { return *this = static_cast<TValue>(other); }
    operator TValue() const { return dict_.Get(key_); }

   private:
    NotifyDictionary& dict_;
    TKey key_;
  };

  NotifyDictionary() = default;
  // A copy holds the values only: registrations belong to the dictionary they were made on.
  NotifyDictionary(const NotifyDictionary& other) : values_(other.values_) {}
  NotifyDictionary& operator=(const NotifyDictionary& other) {
    values_ = other.values_;
    return *this;
  }

  // Throws std::out_of_range for a key that holds no value.
  TValue Get(const TKey& key) const { return values_.at(key); }

  // The indexer write: stores, then calls the callbacks of the key that stood before the first
  // call, in registration order. A callback that throws stops the rest; the error reaches the caller.
  void Set(const TKey& key, TValue value) {
    values_.Set(key, value);
    ++writes_;
    std::vector<std::shared_ptr<const Callback>> run;
    if (const auto* entry = callbacks_->TryGet(key)) {
      run.reserve(entry->size());
      for (const auto& r : *entry) run.push_back(r.callback);
    }
    for (const auto& cb : run) (*cb)(value);
  }

  Proxy operator[](const TKey& key) { return Proxy(*this, key); }
  TValue operator[](const TKey& key) const { return Get(key); }

  NotifyDisposer RegistCallback(const TKey& key, Callback callback) {
    const std::uint64_t token = ++nextToken_;
    auto& entry = EntryFor(*callbacks_, key);
    entry.push_back({token, std::make_shared<const Callback>(std::move(callback))});
    // The handle may outlive the dictionary (a subscriber destroyed after its store): it then
    // finds nothing to release.
    std::weak_ptr<Registry> weak = callbacks_;
    return NotifyDisposer([weak, key, token] {
      if (auto registry = weak.lock()) ReleaseCallback(*registry, key, token);
    });
  }

  // Removes every registration; handles issued before become harmless.
  void ClearAllCallback() { callbacks_->Clear(); }

  // Ordinary dictionary operations; none of them notifies.
  void Add(const TKey& key, TValue value) { values_.Add(key, std::move(value)); }
  void Clear() { values_.Clear(); }
  bool ContainsKey(const TKey& key) const { return values_.ContainsKey(key); }
  std::size_t Count() const { return values_.Count(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  // A plain copy of the pairs in insertion order, for saving.
  const Platform::OrderedDict<TKey, TValue>& Values() const { return values_; }

  // How many indexer writes there have been: a change of it tells an owner there is something to save.
  std::uint64_t WriteCount() const { return writes_; }

  // Registrations standing for a key (tests and diagnostics).
  std::size_t CallbackCount(const TKey& key) const {
    const auto* entry = callbacks_->TryGet(key);
    return entry ? entry->size() : 0;
  }

 private:
  struct Registration {
    std::uint64_t token;
    std::shared_ptr<const Callback> callback;
  };
  using Registry = Platform::OrderedDict<TKey, std::vector<Registration>>;

  static std::vector<Registration>& EntryFor(Registry& registry, const TKey& key) {
    if (auto* entry = registry.TryGet(key)) return *entry;
    registry.Add(key, {});
    return registry.at(key);
  }
  // The entry stays, empty or not.
  static void ReleaseCallback(Registry& registry, const TKey& key, std::uint64_t token) {
    auto* entry = registry.TryGet(key);
    if (!entry) return;
    for (auto it = entry->begin(); it != entry->end(); ++it)
      if (it->token == token) {
        entry->erase(it);
        return;
      }
  }

  Platform::OrderedDict<TKey, TValue> values_;
  std::shared_ptr<Registry> callbacks_ = std::make_shared<Registry>();
  std::uint64_t nextToken_ = 0;
  std::uint64_t writes_ = 0;
};

}  // namespace Brennik::Scripts::State
