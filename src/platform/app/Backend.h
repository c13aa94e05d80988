#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Brennik::Platform {

struct DrawList;
class AudioDevice;
class PicturePreparer;

// What the backend reports between frames.
struct PlatformEvent {
  enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, Pause, Resume, Quit, Resize };
  Type type;
  Vector2 position{};  // pixels from the top left, for pointer events
  int key = 0;         // an ASCII letter in upper case ('Q', 'P'), for KeyDown
};

// A window or a headless surface: screen, clock, input, drawing, sound. Chosen in main.cpp and in
// the test harness; the runtime above it never knows which.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Vector2Int ScreenSize() const = 0;
  // Origin at the bottom left, as the engine reports safe areas.
  virtual Rect SafeArea() const = 0;
  // Seconds since the backend started (real time in a window, the manual clock headless).
  virtual double Now() const = 0;
  // Blocks until the next frame is due (vsync or a wait in a window; nothing headless).
  virtual void WaitForFrame() {}
  virtual std::vector<PlatformEvent> PollEvents() = 0;
  virtual void Present(const DrawList& list) = 0;
  // A frame whose draw list is built only if something looks at it: a backend that shows every
  // frame builds it at once, the headless one only for a screenshot or a pixel. `build` reads
  // the world as it stands, so it is used at most until FreezeFrame or the next frame.
  virtual void PresentLazily(const std::function<DrawList()>& build);
  // Builds a frame left to build later, now, before the world changes outside a frame.
  virtual void FreezeFrame() {}
  // Writes the last presented frame as a PNG.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  virtual AudioDevice& Audio() = 0;
  // Opens an https: address in the browser; false if refused.
  virtual bool OpenURL(const std::string& url) = 0;
  virtual bool headless() const = 0;
  // The system's preferred locales, most wanted first ("en_US", "ja"); none where the run must
  // not depend on the machine (headless).
  virtual std::vector<std::string> PreferredLocales() const { return {}; }
  // Where pictures that may be drawn soon are made ready ahead; null for a backend that does not.
  virtual PicturePreparer* Pictures() { return nullptr; }

  // For play scripts, in a window as well as headless: from now on the clock moves only by
  // AdvanceClock, and injected events are delivered by the next PollEvents (after real ones).
  virtual void UseManualClock() = 0;
  // Whether a play script drives the clock: then the script, not real time, says when an answer
  // of the simulated ad network comes and when an advert is watched, in a window as headless.
  virtual bool manualClock() const { return headless(); }
  virtual void AdvanceClock(double seconds) = 0;
  virtual void Inject(const PlatformEvent& event) = 0;
};

}  // namespace Brennik::Platform
