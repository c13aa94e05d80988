#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/headless/ScreenFrame.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

namespace Brennik::Platform {

class DrawListRenderer;

// The game without a display: frames are drawn with SDL's software renderer into an RGBA
// surface (the same drawing as the window), the clock moves only when told, pointer events are
// injected, and sounds are recorded instead of played. A frame is drawn only when something
// looks at it (a screenshot, a pixel), so long scripted runs stay fast.
class HeadlessBackend : public Backend {
 public:
  // font: a font file for texts, empty for a Japanese one from fontconfig; assets: the folder
  // sprite paths are relative to (as the window backend takes them).
  explicit HeadlessBackend(Vector2Int size = {540, 960}, const std::string& font = "",
                           std::filesystem::path assets = {});
  ~HeadlessBackend() override;

  // The folder sprite paths are relative to, when the draw list does not say.
  void SetAssetsRoot(std::filesystem::path root);

  Vector2Int ScreenSize() const override { return size_; }
  Rect SafeArea() const override { return safeArea_; }
  double Now() const override { return now_; }
  std::vector<PlatformEvent> PollEvents() override;
  void Present(const DrawList& list) override;
  void PresentLazily(const std::function<DrawList()>& build) override;
  void FreezeFrame() override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  // The last presented frame, drawn if needed, for a screenshot written elsewhere: the holder
  // owns those pixels from now on (the screen draws its next frame into another buffer).
  std::shared_ptr<const ScreenFrame> TakeFrame();
  AudioDevice& Audio() override { return audio_; }
  // Records the address as opened; https:// only, as in the window.
  bool OpenURL(const std::string& url) override;
  bool headless() const override { return true; }
  void UseManualClock() override {}
  void AdvanceClock(double seconds) override { Advance(seconds); }
  void Inject(const PlatformEvent& event) override { injected_.push_back(event); }

  void Advance(double seconds);
  // A new screen size (a rotation, a resize): reported as Resize at the next poll. The safe area
  // becomes the whole screen.
  void SetScreenSize(Vector2Int size);
  void SetSafeArea(Rect area) { safeArea_ = area; }

  RecordingAudioDevice& recorder() { return audio_; }
  // The addresses opened, in order.
  const std::vector<std::string>& openedUrls() const { return urls_; }
  const DrawList& lastFrame();
  // A pixel of the last presented frame (RGBA), drawing it first if needed.
  std::array<std::uint8_t, 4> PixelAt(int x, int y);
  DrawListRenderer& drawer() { return *drawer_; }
  // Pictures are made ready ahead only when asked for (measurements, tests of it): most runs
  // never draw a frame. Then every frame ends with that work, as in a window.
  void SetPictureWarmup(bool on) { warmPictures_ = on; }
  PicturePreparer* Pictures() override;
  // The pictures a drawn frame needs new are decoded on several threads (see PictureCache).
  void SetDecodeInParallel(bool on);

 private:
  void CreateSurface();
  void Render();

  SdlLibraries libraries_;
  Vector2Int size_;
  Rect safeArea_;
  std::filesystem::path font_;
  std::filesystem::path assets_;
  ScreenFramePool frames_{{1, 1}};
  std::shared_ptr<ScreenFrame> frame_;  // the pixels surface_ draws into
  bool frameTaken_ = false;             // frame_ went to a screenshot: the next draw takes another
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<DrawListRenderer> drawer_;
  double now_ = 0;
  RecordingAudioDevice audio_{[this] { return now_; }};
  std::vector<PlatformEvent> injected_;
  std::vector<std::string> urls_;
  DrawList last_;
  std::function<DrawList()> pending_;  // builds the last frame when it is first looked at
  bool drawn_ = true;                  // the surface shows last_
  bool warmPictures_ = false;
  bool parallel_ = true;
};

}  // namespace Brennik::Platform
