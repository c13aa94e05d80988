#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// Draws Text items with one font file: wrapped to the item's rect, aligned as it says, tinted.
// Fonts by pixel size, wrapped lines and the textures of lines are cached, so a text that stays
// is laid out and rendered once.
class TextRenderer {
 public:
  // An empty file means no font: texts are not drawn (the caller warns).
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile);

  void Draw(const DrawItem& item);
  // The lines of a text laid out at a pixel size in a width (for tests and measurements).
  std::vector<std::string> Lines(const std::string& text, int pixelSize, int width);
  const std::filesystem::path& fontFile() const { return fontFile_; }

 private:
  struct Line {
    TexturePtr texture;
    int width = 0, height = 0;
  };
  TTF_Font* Font(int pixelSize);
  const std::vector<std::string>& Wrapped(const std::string& text, int pixelSize, int width);
  Line* Rendered(const std::string& line, int pixelSize);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  bool fontFailed_ = false;
  LruCache<int, FontPtr> fonts_{12};
  LruCache<std::tuple<std::string, int, int>, std::vector<std::string>> wrapped_{512};
  LruCache<std::pair<std::string, int>, Line> lines_{std::size_t{48} << 20};
};

}  // namespace Brennik::Platform
