/*
 * Keeps key/value pairs in a vector in the order their keys were first inserted, with Find as the
 * one linear search behind the keyed calls. Add and Set both append a new key; they differ only
 * when the key exists, where Add throws and Set overwrites. A missing key makes at throw and
 * TryGet return null.
 */
#pragma once
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Brennik::Platform {

// A dictionary that iterates in insertion order, as editor data and saved lists rely on.
// Lookups are linear: the dictionaries of this game hold at most a few dozen entries.
template <class K, class V>
class OrderedDict {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  bool ContainsKey(const K& key) const { return Find(key) != entries_.end(); }
  std::size_t Count() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Fails when the key is already present, as a dictionary's Add does.
  void Add(const K& key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("an item with the same key has already been added");
    entries_.emplace_back(key, std::move(value));
  }
  // An existing key keeps its place: after a, b, setting a again still iterates a, b.
  void Set(const K& key, V value) {
    auto it = Find(key);
    if (it == entries_.end())
      entries_.emplace_back(key, std::move(value));
    else
      it->second = std::move(value);
  }
  const V& at(const K& key) const {
    auto it = Find(key);
    if (it == entries_.end()) throw std::out_of_range("the given key was not present in the dictionary");
    return it->second;
  }
  V& at(const K& key) {
    auto it = Find(key);
    if (it == entries_.end()) throw std::out_of_range("the given key was not present in the dictionary");
    return it->second;
  }
  // The pointer leads into the vector, so a later Add, or a Set of a new key, may leave it
  // dangling.
  const V* TryGet(const K& key) const {
    auto it = Find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  V* TryGet(const K& key) {
    auto it = Find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  void Clear() { entries_.clear(); }

  // The key is writable through this iterator. Changing it could create a duplicate, of which Find
  // would return only the first.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Order counts: {a, b} and {b, a} with the same values are not equal.
  friend bool operator==(const OrderedDict&, const OrderedDict&) = default;

 private:
  const_iterator Find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  iterator Find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  std::vector<value_type> entries_;
};

}  // namespace Brennik::Platform
