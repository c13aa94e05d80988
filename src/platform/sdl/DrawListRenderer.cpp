#include "platform/sdl/DrawListRenderer.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/render/DrawListChange.h"
#include "platform/sdl/FontLocator.h"

namespace Brennik::Platform {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void SetColor(SDL_Renderer* r, Color c) { SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }

SDL_Rect PixelRect(const Rect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::filesystem::path ChooseFont(const std::filesystem::path& requested) {
  if (!requested.empty()) {
    FontPtr probe(TTF_OpenFont(requested.string().c_str(), 16));
    if (!probe) throw std::runtime_error("font file " + requested.string() + " cannot be opened: " + TTF_GetError());
    return requested;
  }
  auto found = FindJapaneseFont();
  if (found.empty())
    Debug::LogWarning(
        "no Japanese font found through fontconfig (:lang=ja): texts are not drawn; install fonts-ipafont-gothic "
        "or pass --font FILE");
  return found;
}

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::filesystem::path assetsRoot,
                                   std::filesystem::path fontFile, Uint32 screenFormat)
    : renderer_(renderer),
      assetsRoot_(std::move(assetsRoot)),
      pictures_(renderer),
      sliced_(renderer),
      text_(renderer, std::move(fontFile)),
      still_(renderer, screenFormat) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  if (pixel) {
    SDL_FillRect(pixel.get(), nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    white_.reset(SDL_CreateTextureFromSurface(renderer, pixel.get()));
    if (white_) SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
}

void DrawListRenderer::DrawTexture(SDL_Texture* texture, const DrawItem& item, bool opaque) {
  const Uint8 alpha = Byte(item.color.a);
  SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  // Blending a fully opaque picture, not turned, gives its pixels as they are: a copy, which the
  // software renderer does several times faster. Turned or flipped, SDL's software renderer makes
  // an intermediate picture with transparent corners, so those still blend there; GL draws the
  // picture's own pixels either way (into the still-layer cache, mirrored, too).
  const bool copy = shortcuts_ && opaque && alpha == 255 &&
                    (!software_ || (std::fmod(item.rotation, 360.0f) == 0 && !item.flipX && mirror_.height <= 0));
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // A picture drawn pixel for pixel on whole pixels, or a single pixel stretched, is sampled at its
  // pixels' centres: no filtering gives the same pixels, and a software GL driver pays for
  // filtering at every pixel. (SDL's software renderer smooths the edges of a turned copy only
  // when it filters.)
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const bool turned = std::fmod(item.rotation, 360.0f) != 0;
  const bool pixel = w == 1 && h == 1 && (!turned || !software_);
  const bool exact = !turned && item.dst.width == static_cast<float>(w) && item.dst.height == static_cast<float>(h) &&
                     item.dst.x == std::floor(item.dst.x) && item.dst.y == std::floor(item.dst.y);
  SetFilter(texture, shortcuts_ && (pixel || exact) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  Copy(texture, item);
}

void DrawListRenderer::SetFilter(SDL_Texture* texture, SDL_ScaleMode mode) {
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode) return;
  // SDL sets the filter at once, for the draws it still has queued too: those go first.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, mode);
}

void DrawListRenderer::Copy(SDL_Texture* texture, const DrawItem& item) {
  const SDL_FRect dst{item.dst.x, item.dst.y, item.dst.width, item.dst.height};
  const SDL_FPoint center{item.dst.width * item.pivot.x, item.dst.height * item.pivot.y};
  mirror_.Copy(renderer_, texture, dst, item.rotation, center, item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawListRenderer::DrawSliced(const SlicedPictures::Parts& parts, const DrawItem& item) {
  SDL_SetTextureColorMod(parts.texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
  SDL_SetTextureAlphaMod(parts.texture, Byte(item.color.a));
  const Rect& d = item.dst;
  // The edges as the texture has them (within the picture), at the drawn scale; where they meet,
  // both made smaller alike.
  const float k = item.slice.unit / parts.scale;
  auto edges = [k](int lowPx, int highPx, float room) {
    const float low = static_cast<float>(lowPx) * k, high = static_cast<float>(highPx) * k;
    const float f = low + high > room ? room / (low + high) : 1;
    return std::pair{low * f, high * f};
  };
  const auto [left, right] = edges(parts.left, parts.right, d.width);
  const auto [top, bottom] = edges(parts.top, parts.bottom, d.height);
  std::array<float, 4> xs{d.x, d.x + left, d.x + d.width - right, d.x + d.width};
  std::array<float, 4> ys{d.y, d.y + top, d.y + d.height - bottom, d.y + d.height};
  const bool turned = std::fmod(item.rotation, 360.0f) != 0;
  if (!turned) {
    // On whole pixels, so that parts meet without a gap or an overlap in every renderer; edges made
    // at this scale are then drawn pixel for pixel.
    xs = {std::round(d.x), std::round(d.x) + std::round(left), std::round(d.x + d.width) - std::round(right),
          std::round(d.x + d.width)};
    ys = {std::round(d.y), std::round(d.y) + std::round(top), std::round(d.y + d.height) - std::round(bottom),
          std::round(d.y + d.height)};
  }
  // The texture's columns and rows: an edge, the middle pixel of the strip, an edge.
  const int strip = SlicedPictures::kStrip;
  const std::array<SDL_Rect, 3> cols{SDL_Rect{0, 0, parts.left, 0}, SDL_Rect{parts.left + strip / 2, 0, 1, 0},
                                     SDL_Rect{parts.left + strip, 0, parts.right, 0}};
  const std::array<SDL_Rect, 3> rows{SDL_Rect{0, 0, 0, parts.top}, SDL_Rect{0, parts.top + strip / 2, 0, 1},
                                     SDL_Rect{0, parts.top + strip, 0, parts.bottom}};
  // Edges drawn pixel for pixel and strips only lengthened are sampled at their pixels' centres:
  // no filtering gives the same pixels, and a software GL driver pays for filtering at every pixel.
  // (SDL's software renderer lengthens a strip faster filtered: the hint menu's frame took 8.5 ms
  // unfiltered against 6 filtered.)
  bool exact = !turned && !software_;
  for (int i = 0; i < 3 && exact; i += 2)
    exact = xs[i + 1] - xs[i] == static_cast<float>(cols[i].w) && ys[i + 1] - ys[i] == static_cast<float>(rows[i].h);
  SetFilter(parts.texture, shortcuts_ && exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const SDL_FPoint pivot{d.x + d.width * item.pivot.x, d.y + d.height * item.pivot.y};
  const SDL_RendererFlip flip = item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const SDL_Rect src{cols[c].x, rows[r].y, cols[c].w, rows[r].h};
      SDL_FRect dst{xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]};
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      // Mirrored, the parts change sides within the rect and each is flipped.
      if (item.flipX) dst.x = xs[0] + xs[3] - dst.x - dst.w;
      if (r == 1 && c == 1 && !turned) {
        // The middle is its one pixel stretched: a fill of its colour, cheaper in every renderer.
        const SDL_Color m = parts.middle;
        const Uint8 a = Byte(item.color.a * static_cast<float>(m.a) / 255);
        SDL_SetRenderDrawColor(renderer_, Byte(item.color.r * static_cast<float>(m.r) / 255),
                               Byte(item.color.g * static_cast<float>(m.g) / 255),
                               Byte(item.color.b * static_cast<float>(m.b) / 255), a);
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect fill = mirror_.Rect(
            {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)});
        SDL_RenderFillRect(renderer_, &fill);
        continue;
      }
      mirror_.Copy(renderer_, parts.texture, dst, item.rotation, {pivot.x - dst.x, pivot.y - dst.y}, flip, &src);
    }
  }
}

bool DrawListRenderer::FillAsRect(const DrawItem& item, const SDL_Rect& clip) {
  // The software renderer draws a fill from the white pixel with its slowest blitter; a rectangle
  // fill gives the same pixels (the same rounding of the rectangle, the same blend arithmetic) where
  // the rectangle is not turned and lies whole inside the clip (a clipped scaled copy of one pixel
  // rounds differently, and one under a pixel wide or high draws nothing).
  if (!shortcuts_ || !software_ || std::fmod(item.rotation, 360.0f) != 0) return false;
  SDL_FRect dst{item.dst.x, item.dst.y, item.dst.width, item.dst.height};
  if (mirror_.height > 0) dst.y = mirror_.height - dst.y - dst.h;
  const SDL_Rect rect{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
  if (rect.w < 1 || rect.h < 1 || rect.x < clip.x || rect.y < clip.y || rect.x + rect.w > clip.x + clip.w ||
      rect.y + rect.h > clip.y + clip.h)
    return false;
  const Uint8 a = Byte(item.color.a);
  SDL_SetRenderDrawColor(renderer_, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), a);
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRect(renderer_, &rect);
  return true;
}

void DrawListRenderer::BeginFrame(const DrawList& list) {
  pictures_.FitToScreen({list.screenWidth, list.screenHeight});
  {
    // Every picture the frame shows, those under a still layer too: their textures stay.
    const std::filesystem::path root = list.assetsRoot.empty() ? assetsRoot_ : std::filesystem::path(list.assetsRoot);
    std::vector<PictureRequest> shown;
    for (const DrawItem& item : list.items)
      if (item.kind == DrawItem::Kind::Sprite && !item.slice.on())
        shown.push_back({root / item.sprite, item.sprite, {item.dst.width, item.dst.height}});
    pictures_.BeginFrame(shown);
    sliced_.BeginFrame();
  }
  text_.BeginFrame({list.screenWidth, list.screenHeight});
  stats_ = {};
}

void DrawListRenderer::DrawArea(const DrawList& list, const SDL_Rect& area) {
  BeginFrame(list);
  area_ = area;
  DrawBackdrop(list);
  DrawItems(list, 0, list.items.size());
  area_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListRenderer::Clip(const SDL_Rect* rect) {
  if (!area_) {
    SDL_RenderSetClipRect(renderer_, rect);
    return;
  }
  SDL_Rect both = *area_;
  // No overlap leaves an empty clip, which draws nothing.
  if (rect && !SDL_IntersectRect(rect, &*area_, &both)) both = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &both);
}

void DrawListRenderer::Draw(const DrawList& list) {
  BeginFrame(list);
  const std::size_t made = still_.texturesMade();
  const StillLayerCache::Plan plan = still_.Prepare(list);
  std::size_t from = 0;
  if (plan.build > 0 && BuildStillLayers(list, plan.build)) {
    stats_.cacheBuilt = true;
    from = plan.build;
  } else if (plan.reuse > 0) {
    from = plan.reuse;
    stats_.itemsCached = from;
  }
  if (from > 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    still_.Copy();
  } else {
    DrawBackdrop(list);
  }
  DrawItems(list, from, list.items.size());
  stats_.cacheMade = still_.texturesMade() != made;
}

bool DrawListRenderer::BuildStillLayers(const DrawList& list, std::size_t count) {
  if (!still_.probed()) {
    ProbeStillLayers();
    stats_.probed = true;
  }
  return DrawIntoCache(list, count);
}

void DrawListRenderer::PrepareStillLayers() {
  if (!still_.usable()) return;
  const FrameStats frame = stats_;
  if (!still_.probed()) ProbeStillLayers();
  // Textures as the ones frames draw: pictures (RGBA, any size), lines of text (ARGB) and the
  // fill pixel; sizes that are not powers of two, as a driver may treat those apart.
  std::vector<TexturePtr> kinds;
  for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, format));
    if (!surface) continue;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 128));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) continue;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    kinds.push_back(std::move(texture));
  }
  DrawItem pixel;
  pixel.kind = DrawItem::Kind::Fill;
  pixel.dst = {0, 0, 1, 1};
  auto drawEach = [&] {
    if (white_) {
      DrawTexture(white_.get(), pixel, true);
      pixel.color.a = 0.5f;
      DrawTexture(white_.get(), pixel, true);
      pixel.color.a = 1;
    }
    // Each way DrawTexture may draw a picture: blended or copied, filtered or not.
    for (const auto& t : kinds)
      for (SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE})
        for (SDL_ScaleMode filter : {SDL_ScaleModeLinear, SDL_ScaleModeNearest}) {
          SDL_SetTextureBlendMode(t.get(), blend);
          SetFilter(t.get(), filter);
          Copy(t.get(), pixel);
        }
  };
  drawEach();
  DrawList none;
  if (still_.usable() && still_.BeginBuild(none, 0)) {
    drawEach();
    still_.EndBuild();
    still_.Invalidate();  // what it shows is no frame
  }
  // The driver compiles at the draws it is given, not at the calls that queue them.
  SDL_RenderFlush(renderer_);
  stats_ = frame;
}

bool DrawListRenderer::DrawIntoCache(const DrawList& list, std::size_t count) {
  if (!still_.BeginBuild(list, count)) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (still_.mirrored()) SetMirror({static_cast<float>(h)});
  DrawBackdrop(list);
  DrawItems(list, 0, count);
  SetMirror({});
  still_.EndBuild();
  return true;
}

void DrawListRenderer::ProbeStillLayers() {
  // Edges between pixel rows, a turned and a clipped one, translucent: where two renderers'
  // rules for such edges differ, a picture drawn one way differs from the other.
  DrawList probe;
  probe.screenWidth = 16;
  probe.screenHeight = 12;
  probe.viewport = {0, 1, 16, 10};
  probe.background = {0.2f, 0.3f, 0.4f, 1};
  DrawItem fill;
  fill.kind = DrawItem::Kind::Fill;
  fill.dst = {1.5f, 1.5f, 5, 3.5f};
  probe.items.push_back(fill);
  fill.dst = {3.25f, 2.5f, 6, 4.5f};
  fill.color = {1, 0.2f, 0.1f, 0.6f};
  fill.rotation = 20;
  probe.items.push_back(fill);
  fill.dst = {8.5f, 6.5f, 9, 7};
  fill.color = {0.1f, 1, 0.3f, 0.7f};
  fill.rotation = 0;
  fill.clipped = true;
  probe.items.push_back(fill);
  const SDL_Rect area{0, 0, probe.screenWidth, probe.screenHeight};
  auto read = [&] {
    std::vector<Uint32> pixels(static_cast<std::size_t>(area.w * area.h));
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) != 0)
      pixels.clear();
    return pixels;
  };
  const FrameStats frame = stats_;  // the probe is not part of the frame
  DrawBackdrop(probe);
  DrawItems(probe, 0, probe.items.size());
  const auto screen = read();
  bool found = false;
  for (bool mirrored : {false, true}) {
    still_.SetOrientation(mirrored);
    if (!DrawIntoCache(probe, probe.items.size())) break;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    still_.Copy();
    found = !screen.empty() && read() == screen;
    still_.Invalidate();
    if (found) break;
  }
  if (!found) still_.Disable();
  stats_ = frame;
}

void DrawListRenderer::DrawBackdrop(const DrawList& list) {
  Clip(nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Rect viewport = mirror_.Rect(PixelRect(list.viewport));
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // A camera over the whole screen leaves no letterbox: one clear in its colour, as filling the
  // screen after clearing it costs as much again under a software GL driver.
  const bool whole = viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.w >= w && viewport.y + viewport.h >= h;
  SetColor(renderer_, whole ? list.background : list.clear);
  // A clear ignores the clip: within DrawArea its area is filled instead.
  if (area_)
    SDL_RenderFillRect(renderer_, &*area_);
  else
    SDL_RenderClear(renderer_);
  if (!whole && viewport.w > 0 && viewport.h > 0) {
    SetColor(renderer_, list.background);
    SDL_RenderFillRect(renderer_, &viewport);
  }
}

void DrawListRenderer::DrawItems(const DrawList& list, std::size_t begin, std::size_t end) {
  const SDL_Rect viewport = mirror_.Rect(PixelRect(list.viewport));
  const std::filesystem::path root = list.assetsRoot.empty() ? assetsRoot_ : std::filesystem::path(list.assetsRoot);
  bool clipping = false;
  Clip(nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_Rect screen = area_ ? *area_ : SDL_Rect{0, 0, w, h};
  SDL_Rect clip = screen;
  if (pictures_.decodesInParallel()) {
    std::vector<PictureRequest> coming;
    for (std::size_t i = begin; i < end; ++i)
      if (const DrawItem& item = list.items[i]; item.kind == DrawItem::Kind::Sprite && !item.slice.on())
        coming.push_back({root / item.sprite, item.sprite, {item.dst.width, item.dst.height}});
    pictures_.DecodeAhead(coming);
  }
  for (std::size_t i = begin; i < end; ++i) {
    const DrawItem& item = list.items[i];
    if (item.clipped != clipping) {
      clipping = item.clipped;
      // An empty viewport shows no world at all.
      const SDL_Rect none{0, 0, 0, 0};
      Clip(clipping ? (viewport.w > 0 ? &viewport : &none) : nullptr);
      clip = screen;
      if (clipping && !SDL_IntersectRect(&screen, viewport.w > 0 ? &viewport : &none, &clip)) clip = none;
    }
    if (area_) {
      // Only what reaches into the area.
      const Rect r = Reach(item);
      if (r.x >= static_cast<float>(area_->x + area_->w) || r.y >= static_cast<float>(area_->y + area_->h) ||
          r.x + r.width <= static_cast<float>(area_->x) || r.y + r.height <= static_cast<float>(area_->y))
        continue;
    }
    switch (item.kind) {
      case DrawItem::Kind::Fill:
        // The white pixel is opaque; SDL's software renderer blends a stretched pixel at full
        // opacity differently from copying it.
        if (!FillAsRect(item, clip) && white_) DrawTexture(white_.get(), item, !software_);
        break;
      case DrawItem::Kind::Sprite:
        if (item.slice.on()) {
          // A picture that cannot be drawn sliced is drawn stretched.
          if (const auto parts = sliced_.Get(root / item.sprite, item.sprite, item.slice); parts.texture) {
            DrawSliced(parts, item);
            break;
          }
        }
        if (bool opaque = false;
            auto* t = pictures_.Get(root / item.sprite, item.sprite, {item.dst.width, item.dst.height}, &opaque))
          DrawTexture(t, item, opaque);
        break;
      case DrawItem::Kind::Text:
        text_.Draw(item);
        break;
    }
  }
  pictures_.EndDecodeAhead();
  stats_.itemsDrawn += end > begin ? end - begin : 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!shot) return false;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) return false;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return IMG_SavePNG(shot.get(), file.string().c_str()) == 0;
}

}  // namespace Brennik::Platform
