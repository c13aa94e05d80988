#include "platform/save/KeyValueStore.h"

#include <set>

namespace Brennik::Platform {

nlohmann::ordered_json KeyValueStore::LoadJson(const std::string& key) {
  const auto text = LoadText(key);
  if (!text) throw std::out_of_range("the save store holds no \"" + key + "\"");
  // The parser keeps one entry per name, so a dictionary written with a member twice would read
  // as one of the right size: names are counted as the text holds them.
  std::set<std::string> names;
  std::string repeated;
  auto countNames = [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
    if (depth == 1 && event == nlohmann::ordered_json::parse_event_t::key && repeated.empty() &&
        !names.insert(parsed.get<std::string>()).second)
      repeated = parsed.get<std::string>();
    return true;
  };
  nlohmann::ordered_json value;
  try {
    value = nlohmann::ordered_json::parse(*text, countNames);
  } catch (const nlohmann::json::exception& e) {
    // Also a number beyond a double (out_of_range): the value cannot be read as any type.
    throw DamagedValue("\"" + key + "\" is not valid JSON: " + e.what());
  }
  if (!repeated.empty()) throw DamagedValue("\"" + key + "\" names \"" + repeated + "\" twice");
  return value;
}

void KeyValueStore::SaveBool(const std::string& key, bool value) { SaveText(key, value ? "true" : "false"); }

bool KeyValueStore::LoadBool(const std::string& key) {
  if (!HasKey(key)) return false;
  const auto j = LoadJson(key);
  if (!j.is_boolean()) throw DamagedValue("\"" + key + "\" is not a bool");
  return j.get<bool>();
}

void KeyValueStore::SaveIntList(const std::string& key, const std::vector<int>& values) {
  SaveText(key, nlohmann::ordered_json(values).dump());
}

std::vector<int> KeyValueStore::LoadIntList(const std::string& key) {
  const auto j = LoadJson(key);
  if (!j.is_array()) throw DamagedValue("\"" + key + "\" is not a list");
  std::vector<int> out;
  out.reserve(j.size());
  for (const auto& v : j) {
    if (!IsIntegerIn<int>(v)) throw DamagedValue("\"" + key + "\" holds an entry that is not a 32-bit integer");
    out.push_back(v.get<int>());
  }
  return out;
}

KeyValueStore& SaveStore::get() const {
  if (!store) throw std::logic_error("no save store was opened for this world");
  return *store;
}

}  // namespace Brennik::Platform
