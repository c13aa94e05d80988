/*
 * Picks the language at the start and switches it later. StartLanguage tries its sources in turn;
 * a saved or configured value without a table is logged and passed over, an unsuitable locale is
 * skipped silently. SwitchLanguage stores the choice under the key SavedLanguage reads, so it
 * comes first at the next start.
 */
#include "platform/app/Language.h"

#include <cctype>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/data/TextTables.h"
#include "platform/save/KeyValueStore.h"

namespace Brennik::Platform {
namespace {

// The saved choice, if it is a language with a table; anything else is ignored, not fatal: the
// player then sees the default and can choose again.
std::string SavedLanguage(KeyValueStore& store, const TextTables& tables) {
  const auto text = store.LoadText(kLanguageKey);
  if (!text) return "";
  // The false turns exceptions off: broken JSON gives a discarded value, which is no string and so
  // ends in the warning.
  const auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_string() && tables.Has(j.get<std::string>())) return j.get<std::string>();
  Debug::LogWarning(std::string("the saved \"") + kLanguageKey + "\" is no language of the game: " + *text);
  return "";
}

}  // namespace

// Cuts at the first separator, so "pt.UTF-8" gives "pt", and "_US" gives an empty string.
std::string LanguageOfLocale(const std::string& locale) {
  std::string out;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // The cast matters because std::tolower is undefined for the negative values a plain char can
    // hold.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string StartLanguage(KeyValueStore& store, const nlohmann::ordered_json& settings,
                          const std::vector<std::string>& preferredLocales, const TextTables& tables) {
  if (auto saved = SavedLanguage(store, tables); !saved.empty()) return saved;
  if (auto it = settings.find(kLanguageKey); it != settings.end()) {
    if (it->is_string() && tables.Has(it->get<std::string>())) return it->get<std::string>();
    Debug::LogWarning(std::string("the setting \"") + kLanguageKey + "\" names no language of the game: " + it->dump());
  }
  for (const auto& locale : preferredLocales)
    if (auto language = LanguageOfLocale(locale); tables.Has(language)) return language;
  return kFallbackLanguage;
}

bool SwitchLanguage(World& world, const std::string& language) {
  auto& tables = world.Service<TextTables>();
  if (!tables.SetLanguage(language)) {
    Debug::LogWarning("no texts in the language \"" + language + "\"");
    return false;
  }
  world.Service<SaveStore>().get().SaveText(kLanguageKey, nlohmann::json(language).dump());
  Debug::Log("Language : " + language);
  return true;
}

}  // namespace Brennik::Platform
