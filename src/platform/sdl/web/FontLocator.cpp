#include <filesystem>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/web/PagePaths.h"

namespace Brennik::Platform {

// The page has no fontconfig: the build ships one font, cut to the glyphs the game's texts use.
std::filesystem::path FindJapaneseFont() {
  const std::filesystem::path font = Web::kBundledFont;
  return std::filesystem::exists(font) ? font : std::filesystem::path();
}

}  // namespace Brennik::Platform
