#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/OrderedDict.h"

namespace Brennik::Platform {

// Raised by Load when the stored value is not valid JSON of the expected shape: the caller's own
// damage path runs (re-create and save).
class DamagedValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The key-value save store: values are JSON text under string keys. Every Save is one
// transaction, so a crash leaves the old value or the new one.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool HasKey(const std::string& key) = 0;
  // The raw JSON text, or nullopt for an absent key.
  virtual std::optional<std::string> LoadText(const std::string& key) = 0;
  virtual void SaveText(const std::string& key, const std::string& json) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Whether saves can be written at all (false for a save file the game may only read).
  virtual bool CanSave() { return true; }

  // Typed helpers. Dictionaries are JSON objects keyed by member name, in order.
  void SaveBool(const std::string& key, bool value);
  // An absent key reads false; a damaged value throws DamagedValue.
  bool LoadBool(const std::string& key);
  void SaveIntList(const std::string& key, const std::vector<int>& values);
  // Lists and dictionaries of an absent key raise std::out_of_range (test HasKey first); a
  // damaged value throws DamagedValue.
  std::vector<int> LoadIntList(const std::string& key);

  template <NamedEnum K, class V>
  void SaveDict(const std::string& key, const OrderedDict<K, V>& dict) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : dict) j[std::string(EnumName(k, "key"))] = v;
    SaveText(key, j.dump());
  }
  // Keys in stored order; a key that names no member, or a value of the wrong type, is damage.
  template <NamedEnum K, class V>
  OrderedDict<K, V> LoadDict(const std::string& key) {
    auto j = LoadJson(key);
    if (!j.is_object()) throw DamagedValue("\"" + key + "\" is not a dictionary");
    OrderedDict<K, V> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const auto* m = FindMemberByName<K>(it.key());
      if (!m) throw DamagedValue("\"" + key + "\" names \"" + it.key() + "\", which is no member");
      if (!IsShape<V>(it.value())) throw DamagedValue("\"" + key + "\" holds a value of the wrong type");
      out.Add(m->value, it.value().template get<V>());
    }
    return out;
  }

 protected:
  // The parsed value; an absent key raises std::out_of_range. Text that is not JSON, a number
  // beyond a double and an object naming a member twice raise DamagedValue.
  nlohmann::ordered_json LoadJson(const std::string& key);
  // A JSON integer that fits V (a wider number would be cut silently by get<V>).
  template <class V>
  static bool IsIntegerIn(const nlohmann::ordered_json& j) {
    if (j.is_number_unsigned())
      return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<V>::max());
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    if (v < 0) return v >= static_cast<std::int64_t>(std::numeric_limits<V>::min());
    return static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<V>::max());
  }
  template <class V>
  static bool IsShape(const nlohmann::ordered_json& j) {
    if constexpr (std::is_same_v<V, bool>)
      return j.is_boolean();
    else if constexpr (std::is_integral_v<V>)
      return IsIntegerIn<V>(j);
    else
      return true;
  }
};

// save.sqlite3 in `folder` (created with its parents). A file that cannot be opened as a store is
// moved aside and a new store started. A file or folder the game may only read is read as it is
// and cannot save; where there is no store to read or make at all (a folder that cannot be made, a
// damaged file that cannot be moved), the store lives in memory for the run. Either way CanSave()
// is false, so the player is told that progress is not kept.
std::shared_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& folder);
// A store in memory with the same behaviour, for tests; and for a run that cannot keep its
// progress, where CanSave() reports false.
std::shared_ptr<KeyValueStore> NewMemoryStore(bool canSave = true);

// Whether the store holds JSON equal (as values) to `expectedJson` under `key`: objects compare by
// their members, not their order. `got` receives what it holds ("absent" when nothing). An
// expected text that is not JSON raises std::invalid_argument.
bool SavedJsonEquals(KeyValueStore& store, const std::string& key, const std::string& expectedJson, std::string* got);

// The store of this run, opened at start-up; the game reaches it through the world.
struct SaveStore {
  explicit SaveStore(class World&) {}
  std::shared_ptr<KeyValueStore> store;
  // Raises std::logic_error when no store was opened for this world.
  KeyValueStore& get() const;
};

}  // namespace Brennik::Platform
