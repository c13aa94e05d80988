/*
 * Turns SDL's locale list into strings, giving an empty vector when SDL reports none.
 */
#include "platform/sdl/Locales.h"

#include <SDL2/SDL.h>

namespace Brennik::Platform {

std::vector<std::string> SdlPreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // The list ends at an entry whose language is null.
  for (const SDL_Locale* l = locales; l->language; ++l)
    out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
  SDL_free(locales);
  return out;
}

}  // namespace Brennik::Platform
