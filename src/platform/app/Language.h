#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Brennik::Platform {
class KeyValueStore;
class TextTables;
class World;

// The save-store key of the player's choice of language, a JSON string ("en").
inline constexpr const char* kLanguageKey = "language";
// The language shown where nothing else chooses one.
inline constexpr const char* kFallbackLanguage = "ja";

// The language a run starts in, of those that have a table: the one saved under "language", else
// the settings' "language", else the first of the system's preferred locales ("en_US", "ja-JP")
// whose language has a table, else Japanese.
std::string StartLanguage(KeyValueStore& store, const nlohmann::ordered_json& settings,
                          const std::vector<std::string>& preferredLocales, const TextTables& tables);

// The language part of a locale name, in lower case: "en_US" → "en", "ja-JP" → "ja".
std::string LanguageOfLocale(const std::string& locale);

// Shows every text in `language` from now on and saves the choice; false for a language without
// a table (nothing changes, nothing is saved).
bool SwitchLanguage(World& world, const std::string& language);

}  // namespace Brennik::Platform
