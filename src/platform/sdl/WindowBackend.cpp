#include "platform/sdl/WindowBackend.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/render/DrawListChange.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/Locales.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/PartialPresent.h"

#if defined(__SANITIZE_ADDRESS__)
// The system's D-Bus library, which SDL opens with a window, keeps a buffer it never frees; the
// leak checker of sanitizer builds would report it at every exit.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif

namespace Brennik::Platform {
namespace {
constexpr double kFramePeriod = 1.0 / 60;
// A small change alone (a marker gliding, a picture swapped; at most this share of the screen)
// is shown every other frame: under a software GL driver each shown frame costs a copy of the
// whole screen, and a small thing moving at 30 frames a second looks the same.
constexpr double kSmallChangeShare = 0.05;
constexpr double kSmallChangePeriod = 1.5 * kFramePeriod;
// Where frames can be shown a part at a time, a change over at most this share of the screen is
// drawn and shown alone; a larger one is drawn whole.
constexpr double kPartShare = 0.5;
// WarmOnlyWhenIdle: frames without input before warming, and frames of change that make a loop.
constexpr int kQuietFrames = 10;
constexpr int kLoopFrames = 60;

void PrintMoment(const char* what) {
  const auto us =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
  std::printf("%s %lld\n", what, static_cast<long long>(us.count()));
  std::fflush(stdout);
}
}  // namespace

bool IsOpenableUrl(const std::string& url) {
  if (url.size() <= 8) return false;
  std::string scheme = url.substr(0, 8);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "https://") return false;
  // A browser gets one address: no spaces or control characters that could make it more.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

WindowBackend::WindowBackend(Vector2Int size, const std::string& font, std::filesystem::path assets) {
  // Touches are read as touches; the mouse events SDL would make up from them are ignored anyway.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  start_ = SDL_GetPerformanceCounter();
  window_.reset(SDL_CreateWindow("moocafe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, size.x),
                                 std::max(1, size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  accelerated_ = renderer_ != nullptr;
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  // A hardware renderer's back buffer takes 8-bit channels; the software one draws on the window's surface.
  const Uint32 format =
      accelerated_ ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : SDL_GetWindowPixelFormat(window_.get());
  drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), assets, ChooseFont(font), format);
  if (accelerated_) partial_ = PartialPresent::Find(window_.get(), renderer_.get());
  // There a looping animation is drawn alone, around where it moves: a still layer would only
  // add a texture the size of the screen.
  if (partial_) drawer_->UseStillLayerCache(false);
  audio_ = std::make_unique<MixerAudioDevice>(assets);
}

WindowBackend::~WindowBackend() {
  audio_.reset();
  drawer_.reset();
  renderer_.reset();
  window_.reset();
  // SDL's video stays started until the process ends: quitting it unloads the X and GL libraries
  // while they still hold memory (which leak checkers then report), and frees nothing that the
  // end of the process would not. A new window reuses it.
}

Vector2Int WindowBackend::ScreenSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {std::max(1, w), std::max(1, h)};
}

Vector2Int WindowBackend::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return {std::max(1, w), std::max(1, h)};
}

Rect WindowBackend::SafeArea() const {
  const Vector2Int s = ScreenSize();
  return {0, 0, static_cast<float>(s.x), static_cast<float>(s.y)};
}

double WindowBackend::RealNow() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double WindowBackend::Now() const { return manual_ ? manualNow_ : RealNow(); }

void WindowBackend::WaitForFrame() {
  // The first frame's pictures are rasterised here, and the whole of it shown when they are.
  if (colorsOnly_) {
    // Nothing else runs yet: the title's pictures are made on every core at once.
    PictureCache& pictures = drawer_->pictures();
    const bool parallel = pictures.decodesInParallel();
    pictures.SetDecodeInParallel(true);
    Show(last_);
    pictures.SetDecodeInParallel(parallel);
  }
  // Vsync blocks in Present where the display has it; this wait covers skipped frames and
  // displays without it (a virtual one), so the loop never spins.
  const double now = RealNow();
  if (now < nextFrame_) SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000));
  nextFrame_ = std::max(nextFrame_ + kFramePeriod, RealNow());
}

std::vector<PlatformEvent> WindowBackend::PollEvents() {
  audio_->Update();
  std::vector<PlatformEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_KEYDOWN) {
      if (!e.key.repeat)
        if (const int key = KeyOf(e.key.keysym.sym)) events.push_back({PlatformEvent::Type::KeyDown, {}, key});
      continue;
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      dirty_ = true;
    // Textures drawn into are lost with the device on some systems (a phone's GL context).
    if ((e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ||
        e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      drawer_->InvalidateStillLayers();
      stillPrepared_ = false;
      dirty_ = true;
    }
    if (auto app = activity_.Translate(e)) {
      const bool focus = *app == PlatformEvent::Type::Pause || *app == PlatformEvent::Type::Resume;
      if (focus && manual_) continue;
      if (*app == PlatformEvent::Type::Pause)
        if (auto up = pointer_.Cancel()) events.push_back(*up);
      events.push_back({*app, {}});
      continue;
    }
    if (auto p = pointer_.Translate(e, WindowSize(), ScreenSize())) events.push_back(*p);
  }
  events.insert(events.end(), injected_.begin(), injected_.end());
  injected_.clear();
  input_ = std::any_of(events.begin(), events.end(), [](const PlatformEvent& e) {
    using T = PlatformEvent::Type;
    return e.type == T::PointerDown || e.type == T::PointerUp || e.type == T::PointerMove || e.type == T::KeyDown;
  });
  return events;
}

void WindowBackend::Present(const DrawList& list) {
  behind_ = false;
  const auto picture = [](const DrawItem& item) { return item.kind == DrawItem::Kind::Sprite; };
  if (!presented_ && !manual_ && std::any_of(list.items.begin(), list.items.end(), picture)) {
    // Rasterising the title's pictures costs more than the rest of the start: the window shows
    // the frame's colours now, the rest once they are ready.
    DrawList colors = list;
    colors.items.clear();
    drawer_->Draw(colors);
    ShowWhole(list);
    last_ = list;
    shownAt_ = RealNow();
    presented_ = true;
    colorsOnly_ = true;
    Reported(false);
    dirty_ = false;
    return;
  }
  const bool same = presented_ && list == last_;
  if (!presented_ || dirty_ || colorsOnly_ || !same) {
    const double changed = presented_ && !dirty_ && !colorsOnly_ && RealNow() < shownAt_ + kSmallChangePeriod
                               ? ChangedPixels(last_, list)
                               : -1;
    if (changed >= 0 && changed <= kSmallChangeShare * list.screenWidth * list.screenHeight) {
      latest_ = list;
      behind_ = true;
    } else if (const auto area =
                   partial_ && backKept_ && !dirty_ && !colorsOnly_ ? ChangedArea(last_, list) : std::nullopt;
               area && area->width * area->height <= kPartShare * list.screenWidth * list.screenHeight) {
      ShowArea(list, {static_cast<int>(area->x), static_cast<int>(area->y), static_cast<int>(area->width),
                      static_cast<int>(area->height)});
    } else {
      Show(list);
    }
  }
  // After the frame is shown: the rest of the frame's time makes pictures ready ahead.
  sinceInput_ = input_ ? 0 : std::min(sinceInput_ + 1, kQuietFrames);
  input_ = false;
  changing_ = same ? 0 : std::min(changing_ + 1, kLoopFrames + 1);
  const bool idle = sinceInput_ >= kQuietFrames && (changing_ == 0 || changing_ > kLoopFrames);
  if (!warmWhenIdle_ || idle) drawer_->pictures().Prepare();
#ifdef __GLIBC__
  // The rooms left behind freed their rasters between blocks that stay: glibc keeps such holes
  // inside the heap unless asked to give their pages back.
  if (drawer_->pictures().TakeDropped()) malloc_trim(0);
#endif
}

void WindowBackend::Show(const DrawList& list) {
  drawer_->Draw(list);
  ShowWhole(list);
  backKept_ = partial_ != nullptr;
  Reported(true);
  // The first whole frame is a long one (its pictures were just made), and so is one at a new
  // size: the still-layer cache's first-use costs come there rather than in the first move.
  if (!stillPrepared_) {
    drawer_->PrepareStillLayers();  // on the back buffer
    stillPrepared_ = true;
    backKept_ = false;
  }
  if (&list != &last_) last_ = list;
  Presented();
}

void WindowBackend::ShowArea(const DrawList& list, const SDL_Rect& area) {
  if (area.w > 0 && area.h > 0) {
    drawer_->DrawArea(list, area);
    partial_->Show(renderer_.get(), area);
  }
  lastPixels_ = static_cast<long>(area.w) * area.h;
  last_ = list;
  Presented();
}

void WindowBackend::ShowWhole(const DrawList& list) {
  const SDL_Rect whole{0, 0, list.screenWidth, list.screenHeight};
  // Once parts are shown, frames are never swapped: the back buffer must keep the last one.
  if (partial_)
    partial_->Show(renderer_.get(), whole);
  else
    SDL_RenderPresent(renderer_.get());
  lastPixels_ = static_cast<long>(whole.w) * whole.h;
}

void WindowBackend::Presented() {
  shownAt_ = RealNow();
  presented_ = true;
  colorsOnly_ = false;
  dirty_ = false;
}

void WindowBackend::ShowWholeFrames() {
  partial_.reset();
  drawer_->UseStillLayerCache(true);
  backKept_ = false;
  dirty_ = true;
}

void WindowBackend::Reported(bool whole) {
  if (!report_) return;
  if (!firstReported_) PrintMoment("first-frame");
  if (whole && !fullReported_) PrintMoment("full-frame");
  firstReported_ = true;
  fullReported_ = fullReported_ || whole;
}

PicturePreparer* WindowBackend::Pictures() { return &drawer_->pictures(); }

bool WindowBackend::SaveScreenshot(const std::filesystem::path& file) {
  // What is on screen cannot be read back after presenting: draw the last frame again and read it.
  drawer_->Draw(behind_ ? latest_ : last_);
  const bool ok = SaveRendererPng(renderer_.get(), file);
  dirty_ = true;
  backKept_ = false;
  if (!ok) Debug::LogError("cannot save the screenshot " + file.string() + ": " + SDL_GetError());
  return ok;
}

AudioDevice& WindowBackend::Audio() { return *audio_; }

std::vector<std::string> WindowBackend::PreferredLocales() const { return SdlPreferredLocales(); }

bool WindowBackend::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

void WindowBackend::UseManualClock() {
  if (manual_) return;
  manualNow_ = RealNow();
  manual_ = true;
  audio_->KeepStartedClips();  // a play script may check the sounds
}

void WindowBackend::AdvanceClock(double seconds) {
  if (manual_ && seconds > 0) manualNow_ += seconds;
}

void WindowBackend::Inject(const PlatformEvent& event) { injected_.push_back(event); }

}  // namespace Brennik::Platform
