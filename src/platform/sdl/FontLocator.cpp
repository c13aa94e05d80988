/*
 * Asks fontconfig for its fonts sorted by closeness to a Japanese pattern and takes the first
 * proportional one that covers the language, else the first fixed-width one.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace Brennik::Platform {

std::filesystem::path FindJapaneseFont() {
  // The search runs once, on the first call; later calls return the same path, even an empty one.
  static const std::filesystem::path found = [] {
    std::filesystem::path file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Of the fonts that cover Japanese, a proportional one: English set in a fixed-width face
    // reads like a typewriter. A fixed-width one still beats none.
    std::filesystem::path fixedWidth;
    if (FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
      for (int i = 0; i < fonts->nfont && file.empty(); ++i) {
        FcLangSet* langs = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &langs) != FcResultMatch ||
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangDifferentLang ||
            FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
          continue;
        // Stays proportional when the font states no spacing, since a failed lookup leaves the
        // variable as it is.
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(fonts->fonts[i], FC_SPACING, 0, &spacing);
        if (spacing == FC_PROPORTIONAL)
          file = reinterpret_cast<const char*>(path);
        else if (fixedWidth.empty())
          fixedWidth = reinterpret_cast<const char*>(path);
      }
      // The path strings belong to the set's patterns, so they had to be copied into file or
      // fixedWidth before this.
      FcFontSetDestroy(fonts);
    }
    if (file.empty()) file = fixedWidth;
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
  }();
  return found;
}

}  // namespace Brennik::Platform
