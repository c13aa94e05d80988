/*
 * Checks in two directions: first from the components of each file to the tables, then from the
 * tables back to the keys those components named. Each file gets its own Walk, but all of them
 * fill one set of used keys and one error list, so the second direction can start only after the
 * last file. Problems are collected instead of thrown, so one run reports them together.
 */
#include "platform/data/TextKeyCheck.h"

#include <set>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataFile.h"
#include "platform/data/TextTables.h"

namespace Brennik::Platform {
namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Serves one file. Apart from its copy of the language list it holds only references, so it must
// not outlive the CheckTextKeys call.
struct Walk {
  const TextTables& tables;
  const std::vector<std::string> languages;
  const std::string& file;
  const std::function<bool(const std::string&)>& assetExists;
  std::set<std::string>& used;
  std::vector<std::string>& errors;

  // Goes depth first, passing the path down for messages: root "Room" with child "Door" gives
  // "Room/Door".
  void Object(const ObjectDesc& desc, const std::string& parentPath) {
    const std::string path = parentPath.empty() ? desc.name : parentPath + "/" + desc.name;
    for (const auto& c : desc.components) {
      if (!c.type || (c.type->name != "Text" && c.type->name != "LocalizedSprite")) continue;
      const bool picture = c.type->name == "LocalizedSprite";
      const std::string where = file + ": object " + Quote(path) + ", component " + c.type->name + ", field ";
      if (auto t = c.fields.find("text");
          !picture && t != c.fields.end() && t->is_string() && !t->get<std::string>().empty())
        errors.push_back(where + "\"text\": a player's text belongs in the text tables; give the Text a \"key\"");
      auto k = c.fields.find("key");
      if (k == c.fields.end() || !k->is_string() || k->get<std::string>().empty()) continue;
      const std::string key = k->get<std::string>();
      // Recorded before the lookup, so a key missing in one language still counts as used and its
      // entries in the others are not reported as unused.
      used.insert(key);
      for (const auto& language : languages) {
        const std::string* value = tables.Find(language, key);
        if (!value)
          errors.push_back(where + "\"key\": " + Quote(key) + " is missing in text/" + language + ".json");
        else if (picture && !assetExists(*value))
          errors.push_back(where + "\"key\": " + Quote(key) + " in text/" + language + ".json names the picture " +
                           Quote(*value) + ", which does not exist");
      }
    }
    for (const auto& child : desc.children) Object(child, path);
  }
};

}  // namespace

void CheckTextKeys(const TextTables& tables, const std::vector<std::shared_ptr<const DataFile>>& files,
                   const std::function<bool(const std::string&)>& assetExists, std::vector<std::string>& errors) {
  std::set<std::string> used;
  bool allRead = true;
  for (const auto& file : files) {
    if (!file) {
      allRead = false;
      continue;
    }
    Walk walk{tables, tables.languages(), file->path, assetExists, used, errors};
    for (const auto& root : file->roots) walk.Object(root, "");
  }
  // A file that could not be read has had its error; its keys would only show up again as unused.
  if (!allRead) return;
  // Goes table by table, so an unused key present in two languages gives two errors.
  for (const auto& language : tables.languages())
    for (const auto& [key, text] : tables.Table(language))
      if (!used.count(key))
        errors.push_back("text/" + language + ".json: key " + Quote(key) + " is used by no scene or template");
}

}  // namespace Brennik::Platform
