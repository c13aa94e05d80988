/*
 * Loads a settings tree from a JSON file, lays one tree over another and looks up single values by
 * dotted path. A file that cannot be used throws DataError, while a value of the wrong kind only
 * logs a warning and yields null, so one bad entry costs no more than its own default. Lookups
 * return pointers into the caller's tree, so they hold only as long as that tree lives unchanged.
 */
#include "platform/app/Settings.h"

#include <fstream>

#include "platform/core/Debug.h"
#include "platform/data/DataError.h"

namespace Brennik::Platform {

nlohmann::ordered_json ReadSettingsFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": settings file not found");
  nlohmann::ordered_json j;
  try {
    j = nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    std::string what = e.what();
    // The library's text opens with a bracketed exception tag; cutting at "parse error" keeps the
    // part with the position. Without that phrase the whole text is kept.
    const auto pos = what.find("parse error");
    throw DataError(file.string() + ": " + (pos == std::string::npos ? what : what.substr(pos)));
  }
  // A file holding just [1] or 3 is valid JSON and parses, so the root's kind needs its own check.
  if (!j.is_object()) throw DataError(file.string() + ": settings must be a JSON object");
  return j;
}

namespace {
std::string KindName(const nlohmann::ordered_json& j) {
  if (j.is_string()) return "a string";
  if (j.is_boolean()) return "a boolean";
  if (j.is_number()) return "a number";
  if (j.is_array()) return "a list";
  if (j.is_object()) return "an object";
  return "null";
}
}  // namespace

const nlohmann::ordered_json* FindSetting(const nlohmann::ordered_json& settings, const std::string& key,
                                          SettingKind kind) {
  const nlohmann::ordered_json* cur = &settings;
  // For "ads.isTest" the first pass takes "ads" (dot at 3) and sets start to 4; the second finds
  // no dot, takes "isTest" and leaves the loop.
  for (std::size_t start = 0;;) {
    const auto dot = key.find('.', start);
    const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Must come before the lookup below: operator[] on a const object requires the key to exist.
    if (!cur->contains(part)) return nullptr;
    cur = &(*cur)[part];
    if (dot == std::string::npos) break;
    if (!cur->is_object()) {
      Debug::LogWarning("setting \"" + key.substr(0, dot) + "\" should be an object, not " + KindName(*cur) +
                        "; the default of \"" + key + "\" is used");
      return nullptr;
    }
    start = dot + 1;
  }
  // Integers and fractions both count as numbers. An explicit null fits no kind, so it warns,
  // unlike an absent key.
  const bool fits = kind == SettingKind::String ? cur->is_string()
                    : kind == SettingKind::Bool ? cur->is_boolean()
                                                : cur->is_number();
  if (fits) return cur;
  const char* want = kind == SettingKind::String ? "a string" : kind == SettingKind::Bool ? "true or false" : "a number";
  Debug::LogWarning("setting \"" + key + "\" should be " + want + ", not " + KindName(*cur) + "; the default is used");
  return nullptr;
}

void MergeSettings(nlohmann::ordered_json& base, const nlohmann::ordered_json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    // Only two objects are merged: {"a":{"x":1,"y":2}} with {"a":{"y":3}} over it gives x 1, y 3.
    // Anything else, lists included, is replaced whole.
    if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object())
      MergeSettings(base[it.key()], it.value());
    else
      base[it.key()] = it.value();
  }
}

}  // namespace Brennik::Platform
