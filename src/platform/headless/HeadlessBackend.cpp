#include "platform/headless/HeadlessBackend.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FastPng.h"
#include "platform/sdl/WindowBackend.h"

namespace Brennik::Platform {
namespace {
constexpr std::size_t kHeadlessBudgetScreens = 32;
}  // namespace

HeadlessBackend::HeadlessBackend(Vector2Int size, const std::string& font, std::filesystem::path assets)
    : size_{std::max(1, size.x), std::max(1, size.y)},
      safeArea_{0, 0, static_cast<float>(size_.x), static_cast<float>(size_.y)},
      font_(ChooseFont(font)) {
  CreateSurface();
#ifdef __GLIBC__
  // The picture cache has blocks of a quarter megabyte and more mapped on their own, so that a
  // window gives the pixels of rooms it leaves back to the system. A headless run is short and makes
  // such blocks (a raster, its texture, a frame) for every screenshot: kept in the heap, they are
  // reused instead of being mapped, faulted in page by page and unmapped again each time.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
  if (!assets.empty()) SetAssetsRoot(std::move(assets));
}

HeadlessBackend::~HeadlessBackend() {
  drawer_.reset();
  renderer_.reset();
  surface_.reset();
}

void HeadlessBackend::CreateSurface() {
  // The renderer's textures go with it, so the drawer (and its caches) is made anew as well.
  drawer_.reset();
  renderer_.reset();
  // The surface draws into a pooled frame, so a screenshot can take the pixels without a copy.
  frames_ = ScreenFramePool(size_);
  frame_ = frames_.Take();
  frameTaken_ = false;
  surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(frame_->pixels.data(), size_.x, size_.y, 32, frame_->pitch(),
                                                    SDL_PIXELFORMAT_RGBA32));
  if (!surface_) throw std::runtime_error(std::string("cannot make the headless screen: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw on the headless screen: ") + SDL_GetError());
  drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), assets_, font_, surface_->format->format);
  // A headless frame is drawn only when looked at, all its new pictures at once.
  drawer_->pictures().SetDecodeInParallel(parallel_);
  // A scripted run comes back to rooms it showed long before (the walls before and after a
  // puzzle): their rasters stay, as making one again costs tens of milliseconds and kept packed
  // it takes a few per cent of its pixels. A whole play-through makes about 20 screens of them.
  drawer_->pictures().SetBudgetScreens(kHeadlessBudgetScreens);
  drawn_ = false;
}

void HeadlessBackend::SetAssetsRoot(std::filesystem::path root) {
  assets_ = std::move(root);
  drawer_->SetAssetsRoot(assets_);
}

void HeadlessBackend::SetScreenSize(Vector2Int size) {
  size_ = {std::max(1, size.x), std::max(1, size.y)};
  safeArea_ = {0, 0, static_cast<float>(size_.x), static_cast<float>(size_.y)};
  CreateSurface();
  injected_.push_back({PlatformEvent::Type::Resize, {}});
}

void HeadlessBackend::Advance(double seconds) {
  if (seconds > 0) now_ += seconds;
}

std::vector<PlatformEvent> HeadlessBackend::PollEvents() {
  std::vector<PlatformEvent> events;
  events.swap(injected_);
  return events;
}

void HeadlessBackend::Present(const DrawList& list) {
  pending_ = nullptr;
  last_ = list;
  drawn_ = false;
  if (warmPictures_) drawer_->pictures().Prepare();
}

void HeadlessBackend::PresentLazily(const std::function<DrawList()>& build) {
  // Most headless frames are never looked at: keep the way to build one, not the list.
  pending_ = build;
  drawn_ = false;
  if (warmPictures_) drawer_->pictures().Prepare();
}

void HeadlessBackend::SetDecodeInParallel(bool on) {
  parallel_ = on;
  drawer_->pictures().SetDecodeInParallel(on);
}

PicturePreparer* HeadlessBackend::Pictures() { return warmPictures_ ? &drawer_->pictures() : nullptr; }

void HeadlessBackend::FreezeFrame() {
  if (!pending_) return;
  last_ = pending_();
  pending_ = nullptr;
}

const DrawList& HeadlessBackend::lastFrame() {
  FreezeFrame();
  return last_;
}

void HeadlessBackend::Render() {
  if (drawn_) return;
  if (frameTaken_) {
    // Every draw paints the whole screen, so what a recycled frame held does not matter. The
    // renderer has flushed its commands (at the last present), and reads `pixels` as it draws.
    frame_ = frames_.Take();
    surface_->pixels = frame_->pixels.data();
    frameTaken_ = false;
  }
  drawer_->Draw(lastFrame());
  SDL_RenderPresent(renderer_.get());
  drawn_ = true;
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file) {
  Render();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (WritePngFast(surface_.get(), file, error)) return true;
  Debug::LogError("cannot save the screenshot " + file.string() + ": " + error);
  return false;
}

std::shared_ptr<const ScreenFrame> HeadlessBackend::TakeFrame() {
  Render();
  frameTaken_ = true;
  return frame_;
}

std::array<std::uint8_t, 4> HeadlessBackend::PixelAt(int x, int y) {
  Render();
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  std::array<std::uint8_t, 4> rgba{};
  SDL_GetRGBA(value, surface_->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  return rgba;
}

bool HeadlessBackend::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  urls_.push_back(url);
  return true;
}

}  // namespace Brennik::Platform
