#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace Brennik::Platform {

std::filesystem::path FindJapaneseFont() {
  static const std::filesystem::path found = [] {
    std::filesystem::path file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      // The best match is any font at all when none covers Japanese: check that it does.
      FcLangSet* langs = nullptr;
      FcChar8* path = nullptr;
      if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
          FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang &&
          FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
  }();
  return found;
}

}  // namespace Brennik::Platform
