#include "platform/sdl/PictureCache.h"

#include <SDL2/SDL_image.h>
#ifdef __linux__
#include <sched.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/ImageSizeCache.h"
#include "platform/data/MediaInfo.h"
#include "platform/sdl/SvgSizes.h"

namespace Brennik::Platform {
namespace {
// Rasters on the worker at once: one decoding, one waiting, so the worker never idles between
// frames and a frame never has more than two textures to make.
constexpr std::size_t kInFlight = 2;

#ifndef __EMSCRIPTEN__
// The cores this process may run on (a pinned run has fewer than the machine).
std::size_t UsableCores() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}
#endif

std::size_t PixelBytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::size_t budgetBytes) : renderer_(renderer), cache_(budgetBytes) {
#ifdef __GLIBC__
  // Textures and rasters are blocks of a quarter megabyte and more that come and go with the rooms
  // and panels. Left to glibc, the first one freed raises its threshold and the next ones come from
  // the heap, whose holes stay with the process; mapped on their own they go back to the system
  // when freed (a play-through at 540x960 peaks about a megabyte lower than with a megabyte here).
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, 256 << 10) == 1;
  (void)fixed;
#endif
}

PictureCache::~PictureCache() = default;

namespace {
std::size_t ScreenBytes(Vector2Int screen) {
  return static_cast<std::size_t>(std::max(1, screen.x)) * static_cast<std::size_t>(std::max(1, screen.y)) * 4;
}
}  // namespace

std::size_t PictureCache::BudgetFor(Vector2Int screen, std::size_t screens) { return ScreenBytes(screen) * screens; }

std::size_t PictureCache::TextureBudgetFor(Vector2Int screen) {
  // Besides what a frame draws: a panel that comes and goes stays a texture.
  constexpr std::size_t kScreens = 1;
  return ScreenBytes(screen) * kScreens;
}

void PictureCache::FitToScreen(Vector2Int screen) {
  // A list that does not say keeps the budgets it had, as does one of the same screen.
  if (screen.x <= 0 || screen.y <= 0 || screen == screen_) return;
  screen_ = screen;
  textureBudget_ = TextureBudgetFor(screen);
  FitBudget();
}

void PictureCache::SetBudgetScreens(std::size_t screens) {
  budgetScreens_ = screens;
  if (screen_.x > 0) FitBudget();
}

void PictureCache::FitBudget() {
  const std::size_t budget = BudgetFor(screen_, budgetScreens_);
  if (budget == cache_.budget()) return;
  cache_.SetBudget(budget, [this](const Key& k, const Raster& r) { return Spared(k) || r.drawnIn == frame_; });
  RecountTextures();
}

void PictureCache::RecountTextures() {
  textureBytes_ = 0;
  cache_.ForEach([this](const Key&, const Raster& r) {
    if (r.texture) textureBytes_ += r.pixelBytes;
  });
}

std::size_t PictureCache::packedBytes() const {
  std::size_t sum = 0;
  cache_.ForEach([&sum](const Key&, const Raster& r) { sum += r.packed.bytes(); });
  return sum;
}

void PictureCache::Clear() {
  spare_.clear();
  cache_.Clear();
  textureBytes_ = 0;
  failed_.clear();
  wanted_.clear();
  claimed_.clear();
  queue_.clear();
  for (const Key& k : worker_.CancelQueued()) submitted_.erase(k);
}

std::optional<PictureCache::Key> PictureCache::Serving(const std::filesystem::path& file, Vector2 drawn,
                                                       Vector2Int* next) const {
  const std::string path = file.string();
  if (!SvgSizes::IsSvg(file)) {
    Key key{path, 0, 0};
    if (cache_.Contains(key)) return key;
    if (next) *next = {0, 0};
    return std::nullopt;
  }
  std::vector<Vector2Int> sizes;
  cache_.ForEachKeyIn(Key{path, INT_MIN, INT_MIN}, Key{path, INT_MAX, INT_MAX}, [&](const Key& k) {
    sizes.push_back({std::get<1>(k), std::get<2>(k)});
  });
  if (auto reuse = SvgSizes::Reuse(sizes, drawn)) return Key{path, reuse->x, reuse->y};
  if (next) *next = SvgSizes::Next(sizes.empty(), drawn);
  return std::nullopt;
}

void PictureCache::BeginFrame(const std::vector<PictureRequest>& drawn) {
  BeginFrame();
  for (const auto& r : drawn)
    if (auto key = Serving(r.file, r.drawn, nullptr)) cache_.Peek(*key)->drawnIn = frame_;
  FitTextures(0);
}

SDL_Texture* PictureCache::Get(const std::filesystem::path& file, const std::string& assetPath, Vector2 drawn,
                               bool* opaque) {
  if (opaque) *opaque = false;
  if (failed_.count(file.string())) return nullptr;
  Vector2Int next{0, 0};
  Raster* r = nullptr;
  SDL_Texture* texture = nullptr;
  if (auto key = Serving(file, drawn, &next)) {
    r = cache_.Find(*key);
    texture = Drawn(*key, *r, assetPath);
  } else {
    texture = Load(file, assetPath, drawn, next, SvgSizes::IsSvg(file), &r);
  }
  if (opaque && texture && r) *opaque = r->packed.opaque();
  return texture;
}

SDL_Texture* PictureCache::Drawn(const Key& key, Raster& r, const std::string& assetPath) {
  ++usedThisFrame_;
  r.drawnIn = frame_;
  if (r.texture) return r.texture.get();
  const std::string& path = std::get<0>(key);
  FitTextures(r.pixelBytes);
  r.texture = Unpacked(r.packed, path);
  if (!r.texture) {
    Fail(path, assetPath, "cannot make a texture of its kept pixels: " + std::string(SDL_GetError()));
    return nullptr;
  }
  textureBytes_ += r.pixelBytes;
  return r.texture.get();
}

bool PictureCache::TakesFormat(Uint32 format) {
  if (formats_.empty()) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
      formats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
    if (formats_.empty()) formats_.push_back(SDL_PIXELFORMAT_UNKNOWN);
  }
  return std::find(formats_.begin(), formats_.end(), format) != formats_.end();
}

TexturePtr PictureCache::Unpacked(const PackedPixels& packed, const std::string& path, bool ahead) {
  if (!TakesFormat(packed.format())) {
    SurfacePtr pixels = packed.Unpack();
    return pixels ? Upload(pixels.get(), path, ahead) : nullptr;
  }
  // Straight into the texture, a band of rows at a time: the pixels never exist whole outside it.
  TexturePtr texture = Blank(packed.format(), packed.width(), packed.height());
  if (!texture) return texture;
  constexpr int kBandBytes = 256 << 10;
  const int band = std::max(1, kBandBytes / (packed.width() * 4));
  band_.resize(static_cast<std::size_t>(band) * static_cast<std::size_t>(packed.width()));
  PackedPixels::Rows rows(packed);
  int y = 0;
  for (int n; (n = rows.Next(band_.data(), band)) > 0; y += n) {
    const SDL_Rect rect{0, y, packed.width(), n};
    if (SDL_UpdateTexture(texture.get(), &rect, band_.data(), packed.width() * 4) != 0) return nullptr;
  }
  if (y != packed.height()) {
    SDL_SetError("its kept pixels are damaged");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  if (onUpload_) onUpload_(path, ahead);
  return texture;
}

TexturePtr PictureCache::Blank(Uint32 format, int width, int height) {
  for (auto it = spare_.begin(); it != spare_.end(); ++it) {
    Uint32 f = 0;
    int w = 0, h = 0;
    if (SDL_QueryTexture(it->get(), &f, nullptr, &w, &h) == 0 && f == format && w == width && h == height) {
      TexturePtr texture = std::move(*it);
      spare_.erase(it);
      return texture;
    }
  }
  spare_.clear();
  return TexturePtr(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height));
}

void PictureCache::FitTextures(std::size_t coming) {
  if (textureBytes_ + coming <= textureBudget_) return;
  std::vector<std::pair<std::uint64_t, Raster*>> idle;
  cache_.ForEach([&](const Key&, Raster& r) {
    if (r.texture && r.drawnIn != frame_ && !r.packed.empty()) idle.emplace_back(r.drawnIn, &r);
  });
  std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [drawnIn, r] : idle) {
    if (textureBytes_ + coming <= textureBudget_) break;
    spare_.push_back(std::move(r->texture));
    textureBytes_ -= r->pixelBytes;
  }
}

PictureCache::Raster* PictureCache::Insert(const Key& key, Raster raster, std::size_t keep) {
  const std::size_t bytes = raster.pixelBytes;
  Raster& kept = cache_.Insert(key, std::move(raster), bytes, keep,
                               [this](const Key& k, const Raster& r) { return Spared(k) || r.drawnIn == frame_; });
  RecountTextures();
  return &kept;
}

bool PictureCache::HasTexture(const std::filesystem::path& file, Vector2 drawn) const {
  const auto key = Serving(file, drawn, nullptr);
  return key && cache_.Peek(*key)->texture;
}

bool PictureCache::Contains(const std::filesystem::path& file, Vector2 drawn) const {
  return Serving(file, drawn, nullptr).has_value();
}

void PictureCache::Fail(const std::string& path, const std::string& assetPath, const std::string& why) {
  failed_.insert(path);
  Debug::LogError("cannot draw picture " + assetPath + " (" + path + "): " + why);
}

bool PictureCache::RasterPixels(const std::filesystem::path& file, Vector2Int raster, Vector2Int& pixels,
                                std::string& error) {
  ImageSize authored;
  try {
    authored = CachedImageSize(file);
  } catch (const MediaError& e) {
    error = e.what();
    return false;
  }
  // SDL2_image keeps the SVG's proportions: scale so that neither side ends up smaller than asked.
  const float s = std::max(raster.x / authored.width, raster.y / authored.height);
  pixels.x = std::clamp(static_cast<int>(std::ceil(authored.width * s - 1e-3f)), 1, SvgSizes::kMaxSide);
  pixels.y = std::clamp(static_cast<int>(std::ceil(authored.height * s - 1e-3f)), 1, SvgSizes::kMaxSide);
  return true;
}

TexturePtr PictureCache::Upload(SDL_Surface* surface, const std::string& path, bool ahead) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) return texture;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  if (onUpload_) onUpload_(path, ahead);
  return texture;
}

SDL_Texture* PictureCache::Load(const std::filesystem::path& file, const std::string& assetPath, Vector2 drawn,
                                Vector2Int raster, bool svg, Raster** kept) {
  const std::string path = file.string();
  RasterWorker::Job job{Key{path, raster.x, raster.y}, file, {0, 0}, svg};
  if (svg) {
    std::string error;
    if (!RasterPixels(file, raster, job.pixels, error)) {
      Fail(path, assetPath, error);
      return nullptr;
    }
  }
  RasterWorker::Result result;
  bool ahead = false;
  if (auto made = decoded_.find(job.key); made != decoded_.end()) {
    result = std::move(made->second);
    decoded_.erase(made);
  } else if (auto claimed = Claimed(file, job.key, drawn)) {
    result = std::move(*claimed);
    job.key = result.key;
    ahead = true;
  } else {
    // Textures let go of earlier in the frame would otherwise be held beside the decoded pixels.
    spare_.clear();
    result = RasterWorker::Run(job);
  }
  ++(ahead ? rasterisedAhead_ : rasterisedWhileDrawing_);
  if (!result.surface && result.packed.empty()) {
    Fail(path, assetPath, result.error);
    return nullptr;
  }
  // Packed first, and the decoded pixels let go before the texture is made from the packed ones:
  // a large picture never exists twice over (decoded and as a texture), and a texture that goes
  // can come back from the packed pixels.
  const std::size_t bytes =
      result.surface ? PixelBytes(result.surface->w, result.surface->h) : result.packed.pixelBytes();
  PackedPixels packed = result.surface ? PackedPixels::Pack(*result.surface) : std::move(result.packed);
  if (!packed.empty()) result.surface.reset();
  FitTextures(bytes);
  if (result.surface) spare_.clear();  // a texture of a surface is made new
  TexturePtr texture = result.surface ? Upload(result.surface.get(), path, ahead) : Unpacked(packed, path, ahead);
  result.surface.reset();
  if (!texture) {
    Fail(path, assetPath, SDL_GetError());
    return nullptr;
  }
  Raster made{std::move(packed), std::move(texture), bytes, frame_};
  ++usedThisFrame_;
  Raster* inserted = Insert(job.key, std::move(made), usedThisFrame_);
  if (kept) *kept = inserted;
  return inserted->texture.get();
}

std::optional<RasterWorker::Result> PictureCache::Claimed(const std::filesystem::path& file, const Key& key,
                                                          Vector2 drawn) {
  // The raster on its way may be of another size that serves the draw as well: a panel asked
  // ahead at its size at rest is first drawn a little smaller, as it pops in.
  auto serves = submitted_.find(key);
  if (serves == submitted_.end() && SvgSizes::IsSvg(file)) {
    for (auto it = submitted_.lower_bound(Key{std::get<0>(key), INT_MIN, INT_MIN});
         it != submitted_.end() && std::get<0>(it->first) == std::get<0>(key); ++it)
      if (SvgSizes::Reuse({{std::get<1>(it->first), std::get<2>(it->first)}}, drawn)) {
        serves = it;
        break;
      }
  }
  if (serves == submitted_.end()) return std::nullopt;
  const Key claimed = serves->first;
  submitted_.erase(serves);
  return worker_.Claim(claimed);
}

bool PictureCache::NewRasterKey(const std::filesystem::path& file, Vector2 drawn, Key& key) const {
  const std::string path = file.string();
  if (failed_.count(path)) return false;
  if (!SvgSizes::IsSvg(file)) {
    key = Key{path, 0, 0};
    return !cache_.Contains(key);
  }
  std::vector<Vector2Int> sizes;
  cache_.ForEachKeyIn(Key{path, INT_MIN, INT_MIN}, Key{path, INT_MAX, INT_MAX}, [&](const Key& k) {
    sizes.push_back({std::get<1>(k), std::get<2>(k)});
  });
  if (SvgSizes::Reuse(sizes, drawn)) return false;
  const Vector2Int raster = SvgSizes::Next(sizes.empty(), drawn);
  key = Key{path, raster.x, raster.y};
  return true;
}

void PictureCache::DecodeAhead([[maybe_unused]] const std::vector<PictureRequest>& coming) {
  decoded_.clear();
#ifndef __EMSCRIPTEN__
  if (!parallel_) return;
  // Only a picture's first draw is foreseeable: the draw itself changes what the next one finds.
  std::set<std::string> seen;
  std::vector<RasterWorker::Job> jobs;
  for (const auto& r : coming) {
    if (!seen.insert(r.file.string()).second) continue;
    Key key;
    if (!NewRasterKey(r.file, r.drawn, key)) continue;
    RasterWorker::Job job{key, r.file, {0, 0}, SvgSizes::IsSvg(r.file)};
    std::string error;
    if (job.svg && !RasterPixels(r.file, {std::get<1>(key), std::get<2>(key)}, job.pixels, error))
      continue;  // the draw reports it
    jobs.push_back(std::move(job));
  }
  if (jobs.size() < 2) return;
  std::vector<RasterWorker::Result> results(jobs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) results[i] = RasterWorker::Run(jobs[i]);
  };
  const std::size_t threads = std::min<std::size_t>(jobs.size(), UsableCores()) - 1;
  std::vector<std::thread> helpers;
  for (std::size_t t = 0; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (auto& h : helpers) h.join();
  for (auto& r : results)
    if (r.surface) decoded_.emplace(r.key, std::move(r));
#endif
}

PictureCache::Key PictureCache::KeyFor(const PictureRequest& r) {
  const std::string path = r.file.string();
  if (!SvgSizes::IsSvg(r.file)) return Key{path, 0, 0};
  std::vector<Vector2Int> sizes;
  cache_.ForEachKeyIn(Key{path, INT_MIN, INT_MIN}, Key{path, INT_MAX, INT_MAX}, [&](const Key& k) {
    sizes.push_back({std::get<1>(k), std::get<2>(k)});
  });
  // A raster that would serve already is the one wanted; else the one a first draw would make.
  const Vector2Int raster = SvgSizes::Reuse(sizes, r.drawn).value_or(SvgSizes::Exact(r.drawn));
  return Key{path, raster.x, raster.y};
}

void PictureCache::Want(std::vector<PictureRequest> pictures) {
  wanted_.clear();
  queue_.clear();
  for (const Key& k : worker_.CancelQueued()) submitted_.erase(k);
  for (auto& r : pictures) {
    if (failed_.count(r.file.string())) continue;
    const Key key = KeyFor(r);
    if (!wanted_.insert(key).second) continue;
    claimed_.insert(key);
    if (cache_.Contains(key) || submitted_.count(key)) continue;
    const bool svg = SvgSizes::IsSvg(r.file);
    queue_.push_back({key, RasterWorker::Job{key, std::move(r.file), {0, 0}, svg}, std::move(r.sprite)});
  }
  dropDue_ = true;
  sinceWant_ = 0;
}

bool PictureCache::Evictable(const Key& key, const Raster& r) const {
  return r.drawnIn != frame_ && !wanted_.count(key);
}

void PictureCache::Prepare() {
  spare_.clear();
  // What a list leaves out goes once the list has stood as long as the worker waits: a view that
  // is replaced leaves no list for a frame or two before the next one asks for much the same.
  if (dropDue_ && sinceWant_ >= warmDelay_) DropUnwanted();
  TakeFinished();
  if (sinceWant_ < warmDelay_) {
    ++sinceWant_;
    return;
  }
  Feed();
}

void PictureCache::DropUnwanted() {
  dropDue_ = false;
  for (auto it = claimed_.begin(); it != claimed_.end();) {
    if (wanted_.count(*it)) {
      ++it;
      continue;
    }
    Raster* r = cache_.Peek(*it);
    if (r && r->drawnIn == frame_) {
      ++it;  // on screen now: it goes once a later list leaves it out and no frame draws it
      continue;
    }
    if (r) {
      cache_.Erase(*it);
      dropped_ = true;
    }
    it = claimed_.erase(it);
  }
  RecountTextures();
}

void PictureCache::TakeFinished() {
  auto evictable = [this](const Key& k, const Raster& r) { return Evictable(k, r); };
  for (RasterWorker::Result& result : worker_.TakeDone()) {
    std::string sprite;
    if (auto s = submitted_.find(result.key); s != submitted_.end()) {
      sprite = std::move(s->second);
      submitted_.erase(s);
    }
    // Left out by a later list, or drawn (and so made) in the meantime.
    if (!wanted_.count(result.key) || cache_.Contains(result.key)) continue;
    const std::string& path = std::get<0>(result.key);
    if (result.packed.empty()) {
      Fail(path, sprite, result.error);
      continue;
    }
    // Kept packed: it becomes a texture when a frame draws it.
    const std::size_t bytes = result.packed.pixelBytes();
    if (!cache_.MakeRoom(bytes, evictable)) {
      RecountTextures();
      continue;
    }
    cache_.Insert(result.key, Raster{std::move(result.packed), nullptr, bytes, 0}, bytes);
    RecountTextures();
    ++rasterisedAhead_;
  }
}

void PictureCache::Feed() {
  auto evictable = [this](const Key& k, const Raster& r) { return Evictable(k, r); };
  while (submitted_.size() < kInFlight && !queue_.empty()) {
    Wanted w = std::move(queue_.front());
    queue_.pop_front();
    const std::string& path = std::get<0>(w.key);
    if (cache_.Contains(w.key) || failed_.count(path)) continue;
    std::string error;
    Vector2Int pixels{0, 0};
    if (w.job.svg) {
      if (!RasterPixels(w.job.file, {std::get<1>(w.key), std::get<2>(w.key)}, pixels, error)) {
        Fail(path, w.sprite, error);
        continue;
      }
    } else {
      try {
        const ImageSize size = CachedImageSize(w.job.file);
        pixels = {static_cast<int>(size.width), static_cast<int>(size.height)};
      } catch (const MediaError& e) {
        Fail(path, w.sprite, e.what());
        continue;
      }
    }
    // Only what fits beside what must stay: warming never pushes out what is wanted or drawn.
    const std::size_t bytes = PixelBytes(pixels.x, pixels.y);
    if (cache_.cost() - cache_.CostWhere(evictable) + bytes > cache_.budget()) continue;
    w.job.pixels = pixels;
    w.job.pack = true;
    submitted_[w.key] = std::move(w.sprite);
    worker_.Submit(std::move(w.job));
  }
}

}  // namespace Brennik::Platform
