#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

namespace Brennik::Platform {

// Reads a settings file (a JSON object); throws DataError naming the file when it is not one.
nlohmann::ordered_json ReadSettingsFile(const std::filesystem::path& file);
// Keys of `over` replace those of `base`, objects merged key by key.
void MergeSettings(nlohmann::ordered_json& base, const nlohmann::ordered_json& over);

}  // namespace Brennik::Platform
