#include "platform/data/Check.h"

#include <algorithm>

#include "platform/data/Assets.h"
#include "platform/data/DataError.h"
#include "platform/data/DataLoader.h"
#include "platform/data/TextKeyCheck.h"
#include "platform/data/TextTables.h"

namespace Brennik::Platform {
namespace {
// The .json files of a folder (and its subfolders), sorted; a folder that cannot be listed is an
// error of its own and the rest goes on.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& root, const std::filesystem::path& dir,
                                             bool recursive, std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  std::vector<fs::path> out;
  auto failed = [&](const fs::path& where, const std::error_code& ec) {
    errors.push_back(where.lexically_relative(root).generic_string() + ": cannot be read: " + ec.message());
  };
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<fs::path> pending{dir};
  while (!pending.empty()) {
    const fs::path folder = pending.back();
    pending.pop_back();
    fs::directory_iterator it(folder, ec);
    if (ec) {
      failed(folder, ec);
      continue;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
      std::error_code typeError;
      // A link to a folder inside templates/ is not followed: links could make a loop.
      if (recursive && it->is_directory(typeError) && !it->is_symlink(typeError))
        pending.push_back(it->path());
      else if (it->is_regular_file(typeError) && it->path().extension() == ".json")
        out.push_back(it->path());
    }
    if (ec) failed(folder, ec);
  }
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

CheckReport CheckAssets(const std::filesystem::path& root, const ComponentRegistry& registry) {
  namespace fs = std::filesystem;
  CheckReport report;
  std::error_code ec;
  if (!fs::exists(root, ec)) {
    report.errors.push_back(root.string() + ": no such folder");
    return report;
  }
  if (!fs::is_directory(root, ec)) {
    report.errors.push_back(root.string() + ": is not a folder");
    return report;
  }
  if (!fs::is_directory(root / "scenes", ec)) {
    report.errors.push_back(root.string() + ": no scenes folder");
    return report;
  }
  Assets assets;
  assets.SetRoot(root);
  assets.SetRegistry(&registry);
  assets.ParseNamedTemplatesAtOnce(true);
  // Relative by name, not by resolved links: a linked scenes folder still reads as scenes/.
  auto rel = [&](const fs::path& p) { return p.lexically_relative(root).generic_string(); };
  std::vector<std::shared_ptr<const DataFile>> files;
  auto parse = [&](const fs::path& f, bool scene) {
    try {
      DataLoader loader(assets, &report.errors);
      files.push_back(scene ? loader.ParseScene(rel(f)) : loader.ParseTemplate(rel(f)));
    } catch (const std::exception& e) {
      report.errors.push_back(rel(f) + ": " + e.what());
    }
  };
  const auto scenes = JsonFiles(root, root / "scenes", false, report.errors);
  if (scenes.empty()) report.errors.push_back(rel(root / "scenes") + ": no scene files (*.json)");
  for (const auto& f : scenes) {
    ++report.scenes;
    parse(f, true);
  }
  for (const auto& f : JsonFiles(root, root / "templates", true, report.errors)) {
    ++report.templates;
    parse(f, false);
  }
  // Only data that has text tables is held to them (test fixtures carry their texts inline).
  if (std::filesystem::is_directory(root / "text")) {
    TextTables tables;
    try {
      tables.Load(root / "text");
      CheckTextKeys(
          tables, files, [&](const std::string& path) { return assets.Exists(path); }, report.errors);
    } catch (const DataError& e) {
      report.errors.push_back(e.what());
    }
  }
  // A mistake inside a template is reported as its own file says, by that file and by each that
  // places or names it: once is enough. Errors are grouped by file.
  std::vector<std::string> unique;
  for (auto& e : report.errors)
    if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.push_back(e);
  const auto fileOf = [](const std::string& e) { return e.substr(0, e.find(": ")); };
  std::stable_sort(unique.begin(), unique.end(),
                   [&](const std::string& a, const std::string& b) { return fileOf(a) < fileOf(b); });
  report.errors = std::move(unique);
  return report;
}

}  // namespace Brennik::Platform
