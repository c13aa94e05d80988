#include "platform/app/Settings.h"

#include <fstream>

#include "platform/data/DataError.h"

namespace Brennik::Platform {

nlohmann::ordered_json ReadSettingsFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": settings file not found");
  nlohmann::ordered_json j;
  try {
    j = nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    std::string what = e.what();
    const auto pos = what.find("parse error");
    throw DataError(file.string() + ": " + (pos == std::string::npos ? what : what.substr(pos)));
  }
  if (!j.is_object()) throw DataError(file.string() + ": settings must be a JSON object");
  return j;
}

void MergeSettings(nlohmann::ordered_json& base, const nlohmann::ordered_json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object())
      MergeSettings(base[it.key()], it.value());
    else
      base[it.key()] = it.value();
  }
}

}  // namespace Brennik::Platform
