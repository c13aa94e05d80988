#pragma once
#include <string>
#include <vector>

namespace Brennik::Platform {

// The user's preferred locales as SDL reports them ("en_US", "ja"), most wanted first: the
// system's settings on a desktop or phone, the browser's languages on the web.
std::vector<std::string> SdlPreferredLocales();

}  // namespace Brennik::Platform
