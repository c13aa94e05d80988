#pragma once
#include <filesystem>

namespace Brennik::Platform {

// The file of a font that covers Japanese, as fontconfig finds it for ":lang=ja"; empty when
// there is none.
std::filesystem::path FindJapaneseFont();

}  // namespace Brennik::Platform
