#include "platform/sdl/PictureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/MediaInfo.h"
#include "platform/sdl/SvgSizes.h"

namespace Brennik::Platform {
namespace {
bool IsSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), cache_(budgetBytes) {}

std::size_t PictureCache::BudgetFor(Vector2Int screen) {
  // A room, its panels and the next rooms are about this many screens of pixels.
  constexpr std::size_t kScreens = 12;
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(1, screen.x)) * static_cast<std::size_t>(std::max(1, screen.y));
  return pixels * 4 * kScreens;
}

void PictureCache::FitToScreen(Vector2Int screen) {
  if (screen.x <= 0 || screen.y <= 0) return;  // a list that does not say keeps the budget it had
  const std::size_t budget = BudgetFor(screen);
  if (budget != cache_.budget()) cache_.SetBudget(budget);
}

void PictureCache::Clear() {
  cache_.Clear();
  failed_.clear();
}

SDL_Texture* PictureCache::Get(const std::filesystem::path& file, const std::string& assetPath, Vector2 drawn) {
  const std::string path = file.string();
  if (failed_.count(path)) return nullptr;
  if (!IsSvg(file)) {
    const Key key{path, 0, 0};
    if (auto* t = cache_.Find(key)) {
      ++usedThisFrame_;
      return t->get();
    }
    return Load(file, assetPath, {0, 0}, false);
  }
  std::vector<Vector2Int> sizes;
  cache_.ForEachKeyIn(Key{path, INT_MIN, INT_MIN}, Key{path, INT_MAX, INT_MAX}, [&](const Key& k) {
    sizes.push_back({std::get<1>(k), std::get<2>(k)});
  });
  if (auto reuse = SvgSizes::Reuse(sizes, drawn)) {
    ++usedThisFrame_;
    return cache_.Find(Key{path, reuse->x, reuse->y})->get();
  }
  return Load(file, assetPath, SvgSizes::Next(sizes.empty(), drawn), true);
}

SDL_Texture* PictureCache::Load(const std::filesystem::path& file, const std::string& assetPath, Vector2Int raster,
                                bool svg) {
  const std::string path = file.string();
  auto fail = [&](const std::string& why) -> SDL_Texture* {
    failed_.insert(path);
    Debug::LogError("cannot draw picture " + assetPath + " (" + path + "): " + why);
    return nullptr;
  };
  SurfacePtr surface;
  if (svg) {
    auto authored = svgSizes_.find(path);
    if (authored == svgSizes_.end()) {
      try {
        const ImageSize size = ReadImageSize(file);
        authored = svgSizes_.emplace(path, std::pair{size.width, size.height}).first;
      } catch (const MediaError& e) {
        return fail(e.what());
      }
    }
    // SDL2_image keeps the SVG's proportions: scale so that neither side ends up smaller than asked.
    const auto [aw, ah] = authored->second;
    const float s = std::max(raster.x / aw, raster.y / ah);
    const int w = std::clamp(static_cast<int>(std::ceil(aw * s - 1e-3f)), 1, SvgSizes::kMaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(ah * s - 1e-3f)), 1, SvgSizes::kMaxSide);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return fail(SDL_GetError());
    surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
  } else {
    surface.reset(IMG_Load(path.c_str()));
  }
  if (!surface) return fail(IMG_GetError());
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return fail(SDL_GetError());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  ++usedThisFrame_;
  return cache_.Insert(Key{path, raster.x, raster.y}, std::move(texture), bytes, usedThisFrame_).get();
}

}  // namespace Brennik::Platform
