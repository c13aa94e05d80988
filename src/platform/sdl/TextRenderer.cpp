/*
 * Draws blocks of text by rasterising whole lines in white and tinting, scaling and turning them
 * as textures. Draw takes the shrink factor from FitFactor, picks a font size near the final one,
 * wraps the text at that size through Wrapped and copies each line from Rendered. Fonts, wraps,
 * widths, factors and line textures are each kept in a cache keyed by what they depend on, so a
 * text that stays the same is not measured or rasterised every frame. BeginFrame sizes the line
 * cache to the screen and restarts the count of lines.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Debug.h"
#include "platform/sdl/TextWrap.h"

namespace Brennik::Platform {
namespace {

// Raster sizes step by a quarter octave of the element's scale, so a pulsing text reuses a few
// fonts and lines; the rest of the scale is done when drawing.
float QuantizedScale(float scale) { return std::exp2(std::round(std::log2(scale) * 4) / 4); }

// The pixel width of a piece of text in a font.
std::function<float(std::string_view)> Measure(TTF_Font* font) {
  return [font](std::string_view s) -> float {
    // The empty piece has width 0 without asking the font; others are copied to a string because a
    // string_view need not end in a zero, which SDL_ttf needs.
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TTF_Font* TextRenderer::Font(int px) {
  if (auto* f = fonts_.Find(px)) return f->get();
  if (fontFile_.empty() || fontFailed_) return nullptr;
  FontPtr font(TTF_OpenFont(fontFile_.string().c_str(), px));
  if (!font) {
    // One failure stops later attempts at every size, so the error is logged once and not in each
    // frame. Sizes opened earlier are still found above.
    fontFailed_ = true;
    Debug::LogError("cannot open the font " + fontFile_.string() + ": " + TTF_GetError());
    return nullptr;
  }
  return fonts_.Insert(px, std::move(font), 1).get();
}

int TextRenderer::LineSkip(int px) {
  if (auto it = lineSkips_.find(px); it != lineSkips_.end()) return it->second;
  TTF_Font* font = Font(px);
  // Zero stands for no font and is not stored; Draw gives up on it.
  if (!font) return 0;
  return lineSkips_[px] = TTF_FontLineSkip(font);
}

// Needs a size whose font can be opened, because Measure hands the font straight to SDL_ttf;
// Lines, Fit and Draw check that before they call. The result is a reference into the cache.
const TextRenderer::Wrap& TextRenderer::Wrapped(const std::string& text, int px, int width) {
  const auto key = std::make_tuple(text, px, width);
  if (auto* wrap = wrapped_.Find(key)) return *wrap;
  TTF_Font* font = Font(px);
  const auto measure = Measure(font);
  Wrap wrap;
  wrap.lines = WrapText(text, static_cast<float>(width), measure, &wrap.brokeWord);
  return wrapped_.Insert(key, std::move(wrap), 1);
}

std::vector<std::string> TextRenderer::Lines(const std::string& text, int px, int width) {
  if (!Font(px)) return {};
  return Wrapped(text, px, width).lines;
}

TextRenderer::Fitted TextRenderer::Fit(const std::string& text, float size, float width, float height) {
  Fitted out;
  const int first = std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
  // Below a third of its size a text is unreadable anyway; there it may overflow.
  const int floor = std::min(first, std::max(6, first / 3));
  const int w = std::max(1, static_cast<int>(std::floor(width + 1e-3f)));
  // Each try is about 7% smaller, cut to a whole pixel: 40, 37, 34, 31 and so on. The floor is
  // always tried last, and its result is returned whether it fits or not.
  for (int px = first;; px = std::max(floor, std::min(px - 1, static_cast<int>(px * 0.93f)))) {
    TTF_Font* font = Font(px);
    if (!font) return out;
    const Wrap& wrap = Wrapped(text, px, w);
    const float total = static_cast<float>(TTF_FontLineSkip(font)) * static_cast<float>(wrap.lines.size());
    out.pixelSize = px;
    out.lines = wrap.lines;
    // A word broken across lines counts as not fitting even when the height is enough, so the text
    // shrinks until its words stay whole or the floor is reached. Half a pixel too tall is let
    // through.
    out.fits = !wrap.brokeWord && total <= height + 0.5f;
    if (out.fits || px == floor) return out;
  }
}

int TextRenderer::Balanced(const std::string& text, int px, int width) {
  const auto key = std::make_tuple(text, px, width);
  if (auto* w = balanced_.Find(key)) return *w;
  TTF_Font* font = Font(px);
  const auto measure = Measure(font);
  return balanced_.Insert(key, static_cast<int>(BalancedWidth(text, static_cast<float>(width), measure)), 1);
}

float TextRenderer::FitFactor(const std::string& text, float size, float scale, float width, float height) {
  // The box is brought back to the unscaled size, so an element whose box grows along with its
  // scale keeps the same key: 300 at scale 1.5 and 400 at scale 2 both give 200.
  const float w = width / scale, h = height / scale;
  const auto key = std::make_tuple(text, static_cast<int>(std::lround(size)), static_cast<int>(w), static_cast<int>(h));
  if (auto* f = fitted_.Find(key)) return *f;
  const Fitted fit = Fit(text, size, w, h);
  // Fit starts from the rounded size, which can exceed the real one: 10.6 is tried as 11, and the
  // cap keeps that from enlarging the text. With no font the factor is 1.
  const float factor = fit.pixelSize > 0 ? std::min(1.0f, static_cast<float>(fit.pixelSize) / size) : 1.0f;
  return fitted_.Insert(key, factor, 1);
}

void TextRenderer::BeginFrame(Vector2Int screen) {
  linesThisFrame_ = 0;
  // A screen without area leaves the old budget in place.
  if (screen.x <= 0 || screen.y <= 0) return;
  constexpr std::size_t kScreens = 4;
  // Four bytes a pixel for four screens: 1920 by 1080 gives 33,177,600 bytes.
  const std::size_t budget = static_cast<std::size_t>(screen.x) * static_cast<std::size_t>(screen.y) * 4 * kScreens;
  if (budget != lines_.budget()) lines_.SetBudget(budget);
}

TextRenderer::Line* TextRenderer::Rendered(const std::string& text, int px) {
  const auto key = std::make_pair(text, px);
  ++linesThisFrame_;
  if (auto* line = lines_.Find(key)) return line;
  TTF_Font* font = Font(px);
  // White lets the colour modulation in Draw give the exact colour, so one texture serves the same
  // line in different colours.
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
  return &lines_.Insert(key, std::move(line), bytes, linesThisFrame_);
}

void TextRenderer::Draw(const DrawItem& item) {
  // Also keeps the scale and size that are divided by further on above zero.
  if (item.text.empty() || item.fontSize <= 0 || item.scale <= 0) return;
  const float size = item.fontSize * FitFactor(item.text, item.fontSize, item.scale, item.dst.width, item.dst.height);
  const float q = QuantizedScale(item.scale);
  // With size 20 and scale 1.1, q is about 1.19 and px is 24; k below is then 22/24, which brings
  // the drawn text back to exactly 22 pixels.
  const int px = std::clamp(static_cast<int>(std::lround(size * q)), 1, 1000);
  const int lineSkip = LineSkip(px);
  if (lineSkip <= 0) return;
  // Screen pixels per pixel of the font's raster.
  const float k = item.scale * size / static_cast<float>(px);
  // From here the layout is in pixels of the font's raster; k turns it back into screen pixels
  // when dst is made.
  const float boxW = item.dst.width / k, boxH = item.dst.height / k;
  // Alignments count along rows of three, so 5 is row 1, column 2: middle height, right side.
  const int row = static_cast<int>(item.alignment) / 3, column = static_cast<int>(item.alignment) % 3;
  int width = std::max(1, static_cast<int>(std::floor(boxW + 1e-3f)));
  // Centred text wraps at the width from Balanced; text set to a side uses the full box.
  if (column == 1) width = Balanced(item.text, px, width);
  const auto& lines = Wrapped(item.text, px, width).lines;
  const float skip = static_cast<float>(lineSkip);
  const float total = skip * static_cast<float>(lines.size());

  // Text taller than its box gives a negative top: in a box of 40, a block of 60 starts at -10
  // when centred and at -20 when set to the bottom.
  const float top = row == 0 ? 0 : row == 1 ? (boxH - total) / 2 : boxH - total;
  const SDL_FPoint pivot{item.dst.width * item.pivot.x, item.dst.height * item.pivot.y};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but keeps its height, as the position comes from the index i.
    if (lines[i].empty()) continue;
    Line* line = Rendered(lines[i], px);
    if (!line) continue;
    const float w = static_cast<float>(line->width);
    float left = column == 0 ? 0 : column == 1 ? (boxW - w) / 2 : boxW - w;
    // Flipping moves the line to the mirrored place in the box as well as mirroring its glyphs: in
    // a box of 200, a line of 50 at 0 goes to 150.
    if (item.flipX) left = boxW - left - w;
    const SDL_FRect dst{item.dst.x + left * k, item.dst.y + (top + skip * static_cast<float>(i)) * k, w * k,
                        static_cast<float>(line->height) * k};
    // Every line turns about the item's pivot, so the block turns as one.
    const SDL_FPoint center{item.dst.x + pivot.x - dst.x, item.dst.y + pivot.y - dst.y};
    // Set before every copy, because the cached texture may have been tinted for another item.
    SDL_SetTextureColorMod(line->texture.get(), Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(line->texture.get(), Byte(item.color.a));
    mirror_.Copy(renderer_, line->texture.get(), dst, item.rotation, center,
                 item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

}  // namespace Brennik::Platform
