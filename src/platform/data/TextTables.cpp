/*
 * Keeps one sorted map of key to text per language and answers lookups from it. Load turns each
 * JSON file into a call of Add, which checks and stores it; Find is the plain search, and Lookup
 * runs it for the current language. Pointers and references handed out point into the stored maps.
 */
#include "platform/data/TextTables.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/data/DataError.h"

namespace Brennik::Platform {

void TextTables::Load(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // False when the file did not open. An empty file passes, since that marks `text` as failed
    // and not `in`; Add then rejects it as not JSON.
    if (!in) throw DataError(entry.path().string() + ": cannot be read");
    // The file name without its extension is the language: "ja.json" fills "ja".
    Add(entry.path().stem().string(), text.str(), "text/" + entry.path().filename().string());
  }
}

void TextTables::Add(const std::string& language, const std::string& json, const std::string& file) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(file + ": not JSON: " + e.what());
  }
  if (!j.is_object()) throw DataError(file + ": a text table is an object of key and text");
  // Filled aside and moved in at the end, so a bad entry leaves the language's earlier table as it
  // was.
  std::map<std::string, std::string> table;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_string()) throw DataError(file + ": \"" + it.key() + "\": the text is not a string");
    table[it.key()] = it.value().get<std::string>();
  }
  // Replaces the whole table without merging; pointers from Find into the old one become invalid.
  tables_[language] = std::move(table);
}

std::vector<std::string> TextTables::languages() const {
  std::vector<std::string> out;
  for (const auto& [language, table] : tables_) out.push_back(language);
  return out;
}

const std::string* TextTables::Find(const std::string& language, const std::string& key) const {
  auto t = tables_.find(language);
  if (t == tables_.end()) return nullptr;
  auto e = t->second.find(key);
  return e == t->second.end() ? nullptr : &e->second;
}

const std::map<std::string, std::string>& TextTables::Table(const std::string& language) const {
  // Static, so the reference returned for an unknown language stays valid.
  static const std::map<std::string, std::string> none;
  auto t = tables_.find(language);
  return t == tables_.end() ? none : t->second;
}

bool TextTables::SetLanguage(const std::string& language) {
  if (!Has(language)) return false;
  language_ = language;
  return true;
}

// May return `key` itself, so the caller's string must live as long as the result is used.
const std::string& TextTables::Lookup(const std::string& key) const {
  const std::string* text = Find(language_, key);
  return text ? *text : key;
}

}  // namespace Brennik::Platform
