#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/AppActivity.h"
#include "platform/sdl/PointerMapping.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

namespace Brennik::Platform {

class DrawListRenderer;
class MixerAudioDevice;
class PartialPresent;

// A real window: portrait 540 x 960 by default, resizable, HiDPI aware (the screen is the
// window's pixels), drawn with SDL's hardware renderer where there is one (vsync on), else the
// software one. Mouse and the first finger are the pointer; minimise, focus loss and the phone's
// background are pause; closing is quit. Frames come at most 60 a second: a frame that looks like
// the last one is not drawn again, one where only a small thing changed at most every other frame
// (and under a software GL driver on X11 only around the change), and waiting sleeps, so an idle
// title and a looping demo cost little.
// A very first frame with pictures shows only its colours (letterbox and camera background), at
// once: its pictures are rasterised right after, in the wait for the next frame, and the whole frame is
// shown as soon as they are (a screenshot, and a run on the manual clock, always show it whole).
class WindowBackend : public Backend {
 public:
  // font: a font file for texts, empty for a Japanese one from fontconfig; assets: the folder
  // sprite and clip paths are relative to.
  WindowBackend(Vector2Int size = {540, 960}, const std::string& font = "", std::filesystem::path assets = {});
  ~WindowBackend() override;

  Vector2Int ScreenSize() const override;
  Rect SafeArea() const override;
  double Now() const override;
  void WaitForFrame() override;
  std::vector<PlatformEvent> PollEvents() override;
  void Present(const DrawList& list) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  AudioDevice& Audio() override;
  bool OpenURL(const std::string& url) override;
  bool headless() const override { return false; }
  bool manualClock() const override { return manual_; }
  std::vector<std::string> PreferredLocales() const override;
  PicturePreparer* Pictures() override;

  // With the manual clock (play scripts) the script decides pause and resume: focus changes of
  // the window are not passed on.
  void UseManualClock() override;
  void AdvanceClock(double seconds) override;
  void Inject(const PlatformEvent& event) override;

  // Pictures are made ahead only in frames after a few without input, and not while the screen
  // changes (unless it has changed for a second on end: a loop, not a move). For the browser,
  // where the page has no threads and making one picture ahead takes a frame of 15-25 ms that
  // a tap would wait for; on by default there, off elsewhere.
  void WarmOnlyWhenIdle(bool on) { warmWhenIdle_ = on; }

  // Whether the renderer is a hardware one (for measurements).
  bool accelerated() const { return accelerated_; }
  // For start-up measurements (bench/first-frame): prints "first-frame US" when the first frame
  // is presented and "full-frame US" when the first one with every item drawn is, US being the
  // wall clock in microseconds since the epoch.
  void ReportFirstFrames() { report_ = true; }
  // Whether the frame on screen has every item of its list drawn.
  bool showsWholeFrame() const { return presented_ && !colorsOnly_; }
  DrawListRenderer& drawer() { return *drawer_; }
  // Whether frames are shown a part at a time (see PartialPresent; on where the driver has it,
  // without the still-layer cache then), and turning that off (with the cache).
  bool showsParts() const { return partial_ != nullptr; }
  void ShowWholeFrames();
  // Pixels the last shown frame drew (for tests and measurements).
  long lastFramePixels() const { return lastPixels_; }

 private:
  double RealNow() const;
  Vector2Int WindowSize() const;
  void Show(const DrawList& list);
  // Shows only `area` of the list, drawn over the last frame, which the back buffer still holds.
  void ShowArea(const DrawList& list, const SDL_Rect& area);
  // Presents the whole of what was drawn.
  void ShowWhole(const DrawList& list);
  void Presented();
  // For ReportFirstFrames: a frame was presented, whole or its colours only.
  void Reported(bool whole);

  SdlLibraries libraries_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<DrawListRenderer> drawer_;
  std::unique_ptr<MixerAudioDevice> audio_;
  std::unique_ptr<PartialPresent> partial_;
  bool backKept_ = false;  // the back buffer holds the frame on screen, and only it
  long lastPixels_ = 0;
  bool accelerated_ = false;
  Uint64 start_ = 0;
  bool manual_ = false;
  double manualNow_ = 0;
  double nextFrame_ = 0;
  bool dirty_ = true;  // the window needs the frame drawn even if the list did not change
  bool presented_ = false;
  bool colorsOnly_ = false;     // the frame on screen is the first one's colours
  bool stillPrepared_ = false;  // see DrawListRenderer::PrepareStillLayers
  bool report_ = false;
  bool firstReported_ = false;
  bool fullReported_ = false;
  DrawList last_;        // on the screen
  double shownAt_ = 0;   // real time it was shown
  bool behind_ = false;  // a small change was left for the next frame
  DrawList latest_;      // it, then
  std::vector<PlatformEvent> injected_;
#ifdef __EMSCRIPTEN__
  bool warmWhenIdle_ = true;
#else
  bool warmWhenIdle_ = false;
#endif
  bool input_ = false;  // this frame had pointer or key input
  int sinceInput_ = 0;  // frames without input
  int changing_ = 0;    // frames on end whose list changed
  PointerTracker pointer_;
  AppActivity activity_;
};

// Whether an address may be opened in the browser: https:// only, with no spaces or control characters.
bool IsOpenableUrl(const std::string& url);

}  // namespace Brennik::Platform
