#include "platform/sdl/StillLayerCache.h"

#include <algorithm>

#include "platform/render/DrawListChange.h"

namespace Brennik::Platform {
namespace {

DrawList Head(const DrawList& list, std::size_t count) {
  DrawList head = list;
  head.items.resize(std::min(count, head.items.size()));
  return head;
}

// One copy of the cache costs about as much as filling the screen one and a half times (a
// textured copy against plain fills): a thinner bottom is drawn directly.
constexpr double kScreensWorthCaching = 1.5;

}  // namespace

StillLayerCache::StillLayerCache(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

void StillLayerCache::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) Invalidate();
}

void StillLayerCache::Invalidate() {
  valid_ = false;
  head_ = {};
}

bool StillLayerCache::Shows(const DrawList& list) const {
  if (!valid_ || !SameBackdrop(list, head_) || list.items.size() < head_.items.size()) return false;
  return std::equal(head_.items.begin(), head_.items.end(), list.items.begin());
}

bool StillLayerCache::Worth(const DrawList& list, std::size_t count) const {
  double pixels = CoveredPixels(list.viewport, list);
  for (std::size_t i = 0; i < count; ++i) pixels += CoveredPixels(list.items[i].dst, list);
  return pixels >= kScreensWorthCaching * list.screenWidth * list.screenHeight;
}

StillLayerCache::Plan StillLayerCache::Prepare(const DrawList& list) {
  const std::size_t prefix = hasPrevious_ ? CommonPrefix(list, previous_) : 0;
  // The same bottom as in the frame before, under an item that changed again: an animation.
  const bool moving = hasPrevious_ && prefix > 0 && prefix == lastPrefix_ && prefix < list.items.size();
  lastPrefix_ = prefix;
  previous_ = list;
  hasPrevious_ = true;

  if (valid_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != width_ || h != height_ || !Shows(list)) Invalidate();
  }
  Plan plan;
  if (!enabled_ || broken_) return plan;
  if (valid_) plan.reuse = head_.items.size();
  // A still bottom that has grown beyond the cache (what moved below has stopped) is cached anew.
  if (moving && prefix > plan.reuse && Worth(list, prefix)) plan = {0, prefix};
  return plan;
}

bool StillLayerCache::Reserve() {
  int w = 0, h = 0;
  if (broken_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  if (texture_ && w == width_ && h == height_) return true;
  texture_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!texture_) {
    broken_ = true;
    return false;
  }
  ++texturesMade_;
  // A copy pixel for pixel: no blending with what was on the screen, no filtering.
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  width_ = w;
  height_ = h;
  return true;
}

bool StillLayerCache::BeginBuild(const DrawList& list, std::size_t count) {
  Invalidate();
  if (!Reserve()) return false;
  if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
    broken_ = true;
    texture_.reset();
    return false;
  }
  pending_ = Head(list, count);
  return true;
}

void StillLayerCache::EndBuild() {
  SDL_SetRenderTarget(renderer_, nullptr);
  head_ = std::move(pending_);
  pending_ = {};
  valid_ = true;
}

void StillLayerCache::Copy() {
  if (!valid_) return;
  if (mirrored_)
    SDL_RenderCopyEx(renderer_, texture_.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
  else
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

}  // namespace Brennik::Platform
