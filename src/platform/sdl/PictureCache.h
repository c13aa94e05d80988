#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// Textures of pictures for one renderer: an SVG is rasterised at the size it is drawn (see
// SvgSizes), a PNG loaded once; both kept by path (and size) within a budget of pixel bytes.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer, std::size_t budgetBytes = std::size_t{192} << 20);

  // The texture for a picture drawn at `drawn` pixels; null when the file cannot be read (the
  // error is logged once, naming the asset).
  SDL_Texture* Get(const std::filesystem::path& file, const std::string& assetPath, Vector2 drawn);
  // How many rasters are kept (for tests and measurements).
  std::size_t size() const { return cache_.size(); }
  std::size_t bytes() const { return cache_.cost(); }
  // A frame begins: what it draws is kept even when it alone is over the budget, so a busy
  // screen is never rasterised again picture by picture within one frame.
  void BeginFrame() { usedThisFrame_ = 0; }
  // The budget for a screen: a few screens' worth of pixels, so memory follows the screen size
  // and pictures of rooms not seen for a while make way.
  void FitToScreen(Vector2Int screen);
  static std::size_t BudgetFor(Vector2Int screen);
  void Clear();

 private:
  using Key = std::tuple<std::string, int, int>;
  SDL_Texture* Load(const std::filesystem::path& file, const std::string& assetPath, Vector2Int raster, bool svg);
  SDL_Renderer* renderer_;
  LruCache<Key, TexturePtr> cache_;
  std::map<std::string, std::pair<float, float>> svgSizes_;  // authored size of each SVG read
  std::set<std::string> failed_;
  std::size_t usedThisFrame_ = 0;
};

}  // namespace Brennik::Platform
