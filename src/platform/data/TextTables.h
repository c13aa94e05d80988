#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Brennik::Platform {
class World;

// The player's texts by key, one table per language: text/<language>.json under the assets
// folder, a JSON object of key → string ("ja.json", "en.json"). Texts that name a key show the
// entry of the current language, so switching it changes every text on screen at once.
class TextTables {
 public:
  explicit TextTables(World&) {}
  TextTables() = default;

  // Reads every table in `folder`; a folder that does not exist gives no tables. A file that is
  // not an object of strings throws DataError naming the file and the key.
  void Load(const std::filesystem::path& folder);
  // One table from JSON text (tests); `file` names it in errors.
  void Add(const std::string& language, const std::string& json, const std::string& file);

  bool Has(const std::string& language) const { return tables_.count(language) > 0; }
  std::vector<std::string> languages() const;
  // The entry of `key` in `language`, or null.
  const std::string* Find(const std::string& language, const std::string& key) const;
  const std::map<std::string, std::string>& Table(const std::string& language) const;

  // The language texts are shown in; empty until one is chosen.
  const std::string& language() const { return language_; }
  // False (and nothing changes) for a language that has no table.
  bool SetLanguage(const std::string& language);
  // The entry of `key` in the current language; the key itself when there is none, so a missing
  // text shows as what to add rather than as nothing.
  const std::string& Lookup(const std::string& key) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> tables_;
  std::string language_;
};

}  // namespace Brennik::Platform
