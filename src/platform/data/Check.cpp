#include "platform/data/Check.h"

#include <algorithm>

#include "platform/data/Assets.h"
#include "platform/data/DataLoader.h"

namespace Brennik::Platform {
namespace {
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir, bool recursive) {
  std::vector<std::filesystem::path> out;
  if (!std::filesystem::is_directory(dir)) return out;
  auto add = [&](const std::filesystem::directory_entry& e) {
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  };
  if (recursive)
    for (auto& e : std::filesystem::recursive_directory_iterator(dir)) add(e);
  else
    for (auto& e : std::filesystem::directory_iterator(dir)) add(e);
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

CheckReport CheckAssets(const std::filesystem::path& root, const ComponentRegistry& registry) {
  CheckReport report;
  Assets assets;
  assets.SetRoot(root);
  assets.SetRegistry(&registry);
  auto rel = [&](const std::filesystem::path& p) { return std::filesystem::relative(p, root).generic_string(); };
  for (const auto& f : JsonFiles(root / "scenes", false)) {
    ++report.scenes;
    DataLoader(assets, &report.errors).ParseScene(rel(f));
  }
  for (const auto& f : JsonFiles(root / "templates", true)) {
    ++report.templates;
    DataLoader(assets, &report.errors).ParseTemplate(rel(f));
  }
  // A template that fails is reported again by each file that places it; once per line is enough.
  std::vector<std::string> unique;
  for (auto& e : report.errors)
    if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.push_back(e);
  report.errors = std::move(unique);
  return report;
}

}  // namespace Brennik::Platform
