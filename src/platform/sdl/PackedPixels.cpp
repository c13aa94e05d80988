#include "platform/sdl/PackedPixels.h"

#include <algorithm>
#include <cstring>

namespace Brennik::Platform {
namespace {
constexpr std::uint32_t kRun = 0x80000000u;
// Pixels the same as those right above them: one word, where a rasterised SVG's straight edges and
// flat shapes repeat from row to row.
constexpr std::uint32_t kUp = 0x40000000u;
constexpr std::uint32_t kCount = kUp - 1;
// Shorter repeats are cheaper as literals: a run costs two words.
constexpr std::size_t kMinRun = 3;
constexpr std::size_t kMinUp = 2;
}  // namespace

PackedPixels PackedPixels::Pack(const SDL_Surface& surface) {
  PackedPixels p;
  if (surface.w <= 0 || surface.h <= 0) return p;
  SurfacePtr converted;
  const SDL_Surface* s = &surface;
  if (surface.format->BytesPerPixel != 4 || SDL_ISPIXELFORMAT_INDEXED(surface.format->format)) {
    converted.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return p;
    s = converted.get();
  }
  const bool locked = SDL_MUSTLOCK(s);
  if (locked && SDL_LockSurface(const_cast<SDL_Surface*>(s)) != 0) return p;
  p.width_ = s->w;
  p.height_ = s->h;
  p.format_ = s->format->format;
  auto& out = p.words_;
  out.reserve(static_cast<std::size_t>(s->w) * s->h / 8 + 16);
  const auto* base = static_cast<const unsigned char*>(s->pixels);
  const std::size_t width = static_cast<std::size_t>(s->w);
  std::size_t literalAt = 0, literals = 0;  // the open literal block: its control word and length
  auto closeLiterals = [&] {
    if (literals) out[literalAt] = static_cast<std::uint32_t>(literals);
    literals = 0;
  };
  const std::uint32_t alpha = s->format->Amask;
  std::uint32_t allAlpha = alpha;  // the alpha bits every pixel has set
  // Runs do not cross rows: a row's end is where the surface may have padding.
  const std::uint32_t* above = nullptr;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * s->pitch);
    for (std::size_t x = 0; x < width;) {
      const std::uint32_t v = row[x];
      std::size_t n = 1;
      while (x + n < width && row[x + n] == v) ++n;
      std::size_t up = 0;  // as the row above (whose pixels were counted in allAlpha there)
      if (above)
        while (x + up < width && row[x + up] == above[x + up]) ++up;
      if (up >= kMinUp && up >= n) {
        closeLiterals();
        out.push_back(kUp | static_cast<std::uint32_t>(up));
        x += up;
        continue;
      }
      allAlpha &= v;  // the n pixels are all v
      if (n >= kMinRun) {
        closeLiterals();
        out.push_back(kRun | static_cast<std::uint32_t>(n));
        out.push_back(v);
      } else {
        if (!literals) {
          literalAt = out.size();
          out.push_back(0);
        }
        out.insert(out.end(), row + x, row + x + n);
        literals += n;
      }
      x += n;
    }
    closeLiterals();
    above = row;
  }
  if (locked) SDL_UnlockSurface(const_cast<SDL_Surface*>(s));
  p.opaque_ = (allAlpha & alpha) == alpha;
  out.shrink_to_fit();
  return p;
}

namespace {
// Decodes `rows` rows of `width` pixels from the words in [w, end) into out; `above` is the row
// before the first (null at the picture's top). The words read, or null if they do not make
// exactly those pixels.
const std::uint32_t* Decode(const std::uint32_t* w, const std::uint32_t* end, std::uint32_t* out, std::size_t width,
                            std::size_t rows, const std::uint32_t* above) {
  for (std::size_t y = 0; y < rows; ++y, above = out, out += width) {
    // Blocks never cross a row's end.
    for (std::size_t at = 0; at < width;) {
      if (w == end) return nullptr;
      const std::uint32_t control = *w++;
      const std::size_t n = control & kCount;
      if (n == 0 || n > width - at) return nullptr;  // never past the pixels, whatever the words say
      if ((control & kRun) && (control & kUp)) return nullptr;
      if (control & kUp) {
        if (!above) return nullptr;
        std::memcpy(out + at, above + at, n * sizeof(std::uint32_t));
      } else if (control & kRun) {
        if (w == end) return nullptr;
        std::fill_n(out + at, n, *w++);
      } else {
        if (static_cast<std::size_t>(end - w) < n) return nullptr;
        std::memcpy(out + at, w, n * sizeof(std::uint32_t));
        w += n;
      }
      at += n;
    }
  }
  return w;
}
}  // namespace

bool PackedPixels::UnpackTo(std::uint32_t* out, std::size_t pixels) const {
  const std::size_t total = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (empty() || pixels < total) return false;
  return Decode(words_.data(), words_.data() + words_.size(), out, static_cast<std::size_t>(width_),
                static_cast<std::size_t>(height_), nullptr) == words_.data() + words_.size();
}

SurfacePtr PackedPixels::Unpack() const {
  if (empty()) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, format_));
  if (!s || s->pitch != width_ * 4) return nullptr;
  if (!UnpackTo(static_cast<std::uint32_t*>(s->pixels), static_cast<std::size_t>(width_) * height_)) return nullptr;
  return s;
}

int PackedPixels::Rows::Next(std::uint32_t* out, int rows) {
  const int n = std::min(rows, p_.height_ - row_);
  if (n <= 0) return 0;
  // Blocks never cross a row's end, so a row's pixels start at a control word; the row above the
  // band is the last one of the band before, kept.
  const std::size_t width = static_cast<std::size_t>(p_.width_);
  const std::uint32_t* end = p_.words_.data() + p_.words_.size();
  const std::uint32_t* next =
      Decode(at_, end, out, width, static_cast<std::size_t>(n), row_ > 0 ? above_.data() : nullptr);
  if (!next) {
    row_ = p_.height_;
    return 0;
  }
  above_.assign(out + (static_cast<std::size_t>(n) - 1) * width, out + static_cast<std::size_t>(n) * width);
  at_ = next;
  row_ += n;
  return n;
}

}  // namespace Brennik::Platform
