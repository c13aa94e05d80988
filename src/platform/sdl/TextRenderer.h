#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/Mirror.h"
#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// Draws Text items with one font file: wrapped to the item's rect, aligned as it says, tinted. A
// text whose lines are taller than its rect, or that has a word wider than it, is drawn smaller
// until it fits (down to a floor where it may still overflow). Fonts by pixel size, fitted sizes,
// wrapped lines and the textures of lines are cached, so a text that stays is laid out and
// rendered once.
class TextRenderer {
 public:
  // An empty file means no font: texts are not drawn (the caller warns).
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile);

  void Draw(const DrawItem& item);
  // Texts are drawn upside down while drawing into a still-layer cache that needs it.
  void SetMirror(Mirror mirror) { mirror_ = mirror; }
  // A frame begins on a screen of this size: the textures of lines are kept within a few
  // screens' worth of pixels, and never what this frame draws.
  void BeginFrame(Vector2Int screen);
  // The lines of a text laid out at a pixel size in a width (for tests and measurements).
  std::vector<std::string> Lines(const std::string& text, int pixelSize, int width);
  // How a text is laid out in a box of width × height pixels at a font size of `pixelSize` or,
  // when it does not fit, the largest smaller one that does.
  struct Fitted {
    int pixelSize = 0;
    std::vector<std::string> lines;
    bool fits = false;
  };
  Fitted Fit(const std::string& text, float pixelSize, float width, float height);
  const std::filesystem::path& fontFile() const { return fontFile_; }

 private:
  struct Line {
    TexturePtr texture;
    int width = 0, height = 0;
  };
  TTF_Font* Font(int pixelSize);
  // The line height at a pixel size, kept once known: a text whose lines are all made needs no
  // open font to be drawn. 0 when there is no font.
  int LineSkip(int pixelSize);
  struct Wrap {
    std::vector<std::string> lines;
    bool brokeWord = false;
  };
  const Wrap& Wrapped(const std::string& text, int pixelSize, int width);
  // The width a centred text is wrapped in: as narrow as keeps its number of lines (TextWrap's
  // BalancedWidth), so its lines come out even.
  int Balanced(const std::string& text, int pixelSize, int width);
  // The font size a text is drawn at: `size` scaled by `fit`, the factor Fit found for it.
  float FitFactor(const std::string& text, float size, float scale, float width, float height);
  Line* Rendered(const std::string& line, int pixelSize);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  Mirror mirror_;
  bool fontFailed_ = false;
  // A face of the font is about a third of a megabyte and opens in a fraction of a millisecond,
  // while what is laid out and made with it is kept apart: only the latest sizes stay open.
  LruCache<int, FontPtr> fonts_{2};
  std::map<int, int> lineSkips_;
  LruCache<std::tuple<std::string, int, int>, Wrap> wrapped_{512};
  LruCache<std::tuple<std::string, int, int, int>, float> fitted_{512};
  LruCache<std::tuple<std::string, int, int>, int> balanced_{512};
  LruCache<std::pair<std::string, int>, Line> lines_{std::size_t{48} << 20};
  std::size_t linesThisFrame_ = 0;
};

}  // namespace Brennik::Platform
