#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/sdl/TextWrap.h"

namespace Brennik::Platform {
namespace {

// Raster sizes step by a quarter octave of the element's scale, so a pulsing text reuses a few
// fonts and lines; the rest of the scale is done when drawing.
float QuantizedScale(float scale) { return std::exp2(std::round(std::log2(scale) * 4) / 4); }

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TTF_Font* TextRenderer::Font(int px) {
  if (auto* f = fonts_.Find(px)) return f->get();
  if (fontFile_.empty() || fontFailed_) return nullptr;
  FontPtr font(TTF_OpenFont(fontFile_.string().c_str(), px));
  if (!font) {
    fontFailed_ = true;
    Debug::LogError("cannot open the font " + fontFile_.string() + ": " + TTF_GetError());
    return nullptr;
  }
  return fonts_.Insert(px, std::move(font), 1).get();
}

const std::vector<std::string>& TextRenderer::Wrapped(const std::string& text, int px, int width) {
  const auto key = std::make_tuple(text, px, width);
  if (auto* lines = wrapped_.Find(key)) return *lines;
  TTF_Font* font = Font(px);
  auto measure = [font](std::string_view s) -> float {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  return wrapped_.Insert(key, WrapText(text, static_cast<float>(width), measure), 1);
}

std::vector<std::string> TextRenderer::Lines(const std::string& text, int px, int width) {
  if (!Font(px)) return {};
  return Wrapped(text, px, width);
}

TextRenderer::Line* TextRenderer::Rendered(const std::string& text, int px) {
  const auto key = std::make_pair(text, px);
  if (auto* line = lines_.Find(key)) return line;
  TTF_Font* font = Font(px);
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return nullptr;
  Line line;
  line.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!line.texture) return nullptr;
  SDL_SetTextureBlendMode(line.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(line.texture.get(), SDL_ScaleModeLinear);
  line.width = surface->w;
  line.height = surface->h;
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  return &lines_.Insert(key, std::move(line), bytes);
}

void TextRenderer::Draw(const DrawItem& item) {
  if (item.text.empty() || item.fontSize <= 0 || item.scale <= 0) return;
  const float q = QuantizedScale(item.scale);
  const int px = std::clamp(static_cast<int>(std::lround(item.fontSize * q)), 1, 1000);
  TTF_Font* font = Font(px);
  if (!font) return;
  // Screen pixels per pixel of the font's raster.
  const float k = item.scale * item.fontSize / static_cast<float>(px);
  const float boxW = item.dst.width / k, boxH = item.dst.height / k;
  const auto& lines = Wrapped(item.text, px, std::max(1, static_cast<int>(std::floor(boxW + 1e-3f))));
  const float skip = static_cast<float>(TTF_FontLineSkip(font));
  const float total = skip * static_cast<float>(lines.size());

  const int row = static_cast<int>(item.alignment) / 3, column = static_cast<int>(item.alignment) % 3;
  const float top = row == 0 ? 0 : row == 1 ? (boxH - total) / 2 : boxH - total;
  const SDL_FPoint pivot{item.dst.width * item.pivot.x, item.dst.height * item.pivot.y};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    Line* line = Rendered(lines[i], px);
    if (!line) continue;
    const float w = static_cast<float>(line->width);
    float left = column == 0 ? 0 : column == 1 ? (boxW - w) / 2 : boxW - w;
    if (item.flipX) left = boxW - left - w;
    const SDL_FRect dst{item.dst.x + left * k, item.dst.y + (top + skip * static_cast<float>(i)) * k, w * k,
                        static_cast<float>(line->height) * k};
    // Every line turns about the item's pivot, so the block turns as one.
    const SDL_FPoint center{item.dst.x + pivot.x - dst.x, item.dst.y + pivot.y - dst.y};
    SDL_SetTextureColorMod(line->texture.get(), Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(line->texture.get(), Byte(item.color.a));
    SDL_RenderCopyExF(renderer_, line->texture.get(), nullptr, &dst, item.rotation, &center,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

}  // namespace Brennik::Platform
