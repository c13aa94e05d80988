#include "platform/save/KeyValueStore.h"

namespace Brennik::Platform {

bool SavedJsonEquals(KeyValueStore& store, const std::string& key, const std::string& expectedJson, std::string* got) {
  nlohmann::json expected;
  try {
    expected = nlohmann::json::parse(expectedJson);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::invalid_argument("the expected value of \"" + key + "\" is not valid JSON: " + e.what());
  }
  const auto text = store.LoadText(key);
  if (got) *got = text ? *text : "absent";
  if (!text) return false;
  // Plain json compares objects member by member, whatever their order in the text.
  const auto stored = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (stored.is_discarded()) {
    if (got) *got += " (not valid JSON)";
    return false;
  }
  return stored == expected;
}

}  // namespace Brennik::Platform
