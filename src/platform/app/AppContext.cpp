/*
 * Reads typed settings, with the caller's fallback when FindSetting returns null, and hands
 * checked web addresses to the openUrl hook.
 */
#include "platform/app/AppContext.h"

#include "platform/app/Settings.h"
#include "platform/core/Debug.h"

namespace Brennik::Platform {

std::string AppContext::SettingString(const std::string& key, const std::string& fallback) const {
  const auto* v = FindSetting(settings, key, SettingKind::String);
  return v ? v->get<std::string>() : fallback;
}

bool AppContext::SettingBool(const std::string& key, bool fallback) const {
  const auto* v = FindSetting(settings, key, SettingKind::Bool);
  return v ? v->get<bool>() : fallback;
}

double AppContext::SettingNumber(const std::string& key, double fallback) const {
  const auto* v = FindSetting(settings, key, SettingKind::Number);
  return v ? v->get<double>() : fallback;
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
