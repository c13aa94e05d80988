#pragma once
#include <functional>

#include "platform/app/Backend.h"
#include "platform/render/DrawList.h"
#include "platform/headless/RecordingAudioDevice.h"

namespace Brennik::Platform::Web {

// The page's window backend as a play script drives it. A script's pointer events become touch
// events on the canvas, dispatched through the page, so they take the same road as a finger
// (the browser, SDL's touch handler, the pointer tracker). Sounds are recorded on the script's
// clock instead of played, and the run counts as headless for the parts that wait for a person
// (the ad network answers at once, a shown advert waits for `ad watch`) and for the language (not
// the browser's), as the desktop runner. As headless, a frame is drawn only when a screenshot
// looks at it.
class ScriptedBackend final : public Backend {
 public:
  explicit ScriptedBackend(Backend& window);

  Vector2Int ScreenSize() const override { return window_.ScreenSize(); }
  Rect SafeArea() const override { return window_.SafeArea(); }
  double Now() const override { return window_.Now(); }
  std::vector<PlatformEvent> PollEvents() override { return window_.PollEvents(); }
  void Present(const DrawList& list) override;
  void PresentLazily(const std::function<DrawList()>& build) override;
  void FreezeFrame() override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  AudioDevice& Audio() override { return audio_; }
  bool OpenURL(const std::string& url) override { return window_.OpenURL(url); }
  bool headless() const override { return true; }
  std::vector<std::string> PreferredLocales() const override { return {}; }
  void UseManualClock() override { window_.UseManualClock(); }
  void AdvanceClock(double seconds) override { window_.AdvanceClock(seconds); }
  // Pointer down and up go to the canvas as touchstart and touchend; other events as they are.
  void Inject(const PlatformEvent& event) override;

 private:
  Backend& window_;
  RecordingAudioDevice audio_;
  std::function<DrawList()> pending_;  // the last frame, not built yet
  int touch_ = 0;  // identifier of the touch that is down, 0 for none
  int nextTouch_ = 1;
};

}  // namespace Brennik::Platform::Web
