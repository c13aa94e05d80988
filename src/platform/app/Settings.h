#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Brennik::Platform {

// Reads a settings file (a JSON object); throws DataError naming the file when it is not one.
nlohmann::ordered_json ReadSettingsFile(const std::filesystem::path& file);
enum class SettingKind { String, Bool, Number };
// The value under a dotted key ("ads.isTest") when it is of `kind`; null when it is absent, and
// null with a warning naming the key when it is of another kind (the caller's default is used).
const nlohmann::ordered_json* FindSetting(const nlohmann::ordered_json& settings, const std::string& key,
                                          SettingKind kind);

// Keys of `over` replace those of `base`, objects merged key by key.
void MergeSettings(nlohmann::ordered_json& base, const nlohmann::ordered_json& over);

}  // namespace Brennik::Platform
