#include "platform/app/AppContext.h"

#include "platform/core/Debug.h"

namespace Brennik::Platform {
namespace {
// "ads.bannerTop" reaches into nested objects.
const nlohmann::ordered_json* Lookup(const nlohmann::ordered_json& root, const std::string& key) {
  const nlohmann::ordered_json* cur = &root;
  std::size_t start = 0;
  while (true) {
    const auto dot = key.find('.', start);
    const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!cur->is_object() || !cur->contains(part)) return nullptr;
    cur = &(*cur)[part];
    if (dot == std::string::npos) return cur;
    start = dot + 1;
  }
}
}  // namespace

std::string AppContext::SettingString(const std::string& key, const std::string& fallback) const {
  const auto* v = Lookup(settings, key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool AppContext::SettingBool(const std::string& key, bool fallback) const {
  const auto* v = Lookup(settings, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

double AppContext::SettingNumber(const std::string& key, double fallback) const {
  const auto* v = Lookup(settings, key);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool AppContext::OpenURL(const std::string& url) const {
  // Store pages come from settings; anything but a web address is refused.
  if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.find_first_of(" \t\r\n\"'`") != std::string::npos) {
    Debug::LogWarning("refused to open a URL that is not https: \"" + url + "\"");
    return false;
  }
  return openUrl ? openUrl(url) : false;
}

}  // namespace Brennik::Platform
