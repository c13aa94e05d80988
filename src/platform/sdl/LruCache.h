#pragma once
#include <algorithm>
#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace Brennik::Platform {

// A cache that keeps the most recently used entries within a budget of cost (bytes of pixels, or
// a count). The entry just inserted always stays, even when it alone is over the budget, and so
// do the `keep` most recent ones an insert is told to spare (what the frame being drawn uses).
// Entries a `spare` rule names go only once no other entry is left to make room.
template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t budget) : budget_(budget) {}

  // The entry for key, now the most recently used; null if absent.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->value;
  }
  bool Contains(const Key& key) const { return index_.count(key) > 0; }
  // The entry for key without making it more recent; null if absent.
  Value* Peek(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->value;
  }
  const Value* Peek(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->value;
  }
  // The summed cost of the entries `counted` picks.
  template <class P>
  std::size_t CostWhere(P&& counted) const {
    std::size_t sum = 0;
    for (const auto& e : entries_)
      if (counted(e.key, e.value)) sum += e.cost;
    return sum;
  }
  // Removes the least recently used entries that `evictable` allows until `cost` more fits in the
  // budget; false (with those removed) when it still does not.
  template <class P>
  bool MakeRoom(std::size_t cost, P&& evictable) {
    for (auto it = entries_.end(); total_ + cost > budget_ && it != entries_.begin();) {
      --it;
      if (!evictable(it->key, it->value)) continue;
      total_ -= it->cost;
      index_.erase(it->key);
      it = entries_.erase(it);
    }
    return total_ + cost <= budget_;
  }

  Value& Insert(const Key& key, Value value, std::size_t cost, std::size_t keep = 1) {
    return Insert(key, std::move(value), cost, keep, [](const Key&, const Value&) { return false; });
  }
  template <class P>
  Value& Insert(const Key& key, Value value, std::size_t cost, std::size_t keep, P&& spare) {
    Erase(key);
    entries_.push_front(Entry{key, std::move(value), cost});
    index_[key] = entries_.begin();
    total_ += cost;
    Trim(std::max<std::size_t>(keep, 1), spare);
    return entries_.front().value;
  }
  void SetBudget(std::size_t budget) {
    SetBudget(budget, [](const Key&, const Value&) { return false; });
  }
  template <class P>
  void SetBudget(std::size_t budget, P&& spare) {
    budget_ = budget;
    Trim(1, spare);
  }
  // Visits every entry, most recent first.
  template <class F>
  void ForEach(F&& f) {
    for (auto& e : entries_) f(e.key, e.value);
  }
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& e : entries_) f(e.key, e.value);
  }
  std::size_t budget() const { return budget_; }
  void Erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    total_ -= it->second->cost;
    entries_.erase(it->second);
    index_.erase(it);
  }
  void Clear() {
    entries_.clear();
    index_.clear();
    total_ = 0;
  }
  // Visits the keys from lo to hi (inclusive), in key order.
  template <class F>
  void ForEachKeyIn(const Key& lo, const Key& hi, F&& f) const {
    for (auto it = index_.lower_bound(lo); it != index_.end() && !(hi < it->first); ++it) f(it->first);
  }
  std::size_t size() const { return entries_.size(); }
  std::size_t cost() const { return total_; }

 private:
  // The least recent entries past the `keep` most recent go, those `spare` names last.
  template <class P>
  void Trim(std::size_t keep, P&& spare) {
    std::size_t older = entries_.size() > keep ? entries_.size() - keep : 0;
    for (auto it = entries_.end(); total_ > budget_ && older > 0; --older) {
      --it;
      if (spare(it->key, it->value)) continue;
      total_ -= it->cost;
      index_.erase(it->key);
      it = entries_.erase(it);
    }
    while (total_ > budget_ && entries_.size() > keep) {
      auto last = std::prev(entries_.end());
      total_ -= last->cost;
      index_.erase(last->key);
      entries_.pop_back();
    }
  }
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };
  std::size_t budget_;
  std::size_t total_ = 0;
  std::list<Entry> entries_;
  std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace Brennik::Platform
