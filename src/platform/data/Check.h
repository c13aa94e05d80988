#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Brennik::Platform {
class ComponentRegistry;

struct CheckReport {
  int scenes = 0;
  int templates = 0;
  std::vector<std::string> errors;
};

// Loads every scene (scenes/*.json) and template (templates/**/*.json) under the assets folder
// and collects every error of every file.
CheckReport CheckAssets(const std::filesystem::path& assets, const ComponentRegistry& registry);

}  // namespace Brennik::Platform
