#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/LogRecorder.h"
#include "platform/core/Math.h"

namespace Brennik::Platform {

class GameObject;

// What play-script commands may ask of the runner that drives them: frames on the manual clock,
// taps, lookups and the marks of expect-log and expect-sound. The runner lives with the headless
// backend; commands see only this, so the libraries that add commands need no SDL.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  virtual void Frames(int count) = 0;
  virtual void Wait(double seconds) = 0;
  // Advances until input is open, at most `limit` seconds; false if it stayed closed.
  virtual bool WaitInput(double limit) = 0;
  virtual void TapAt(Vector2 screen) = 0;
  virtual GameObject* FindActive(const std::string& name) const = 0;
  virtual GameObject* FindAny(const std::string& name) const = 0;
  virtual Vector2 PointOf(GameObject& object) const = 0;
  virtual std::filesystem::path ScreenshotPath(const std::string& file) const = 0;
  // Writes the current frame to `file` as a PNG, or starts to: a write that fails later fails the
  // run at the line that asked for it. Throws ScriptFailure for a failure known at once.
  virtual void SaveScreenshot(const std::filesystem::path& file) = 0;
  virtual std::vector<LoggedLine> logLines() const = 0;
  virtual std::size_t& logMark() = 0;
  virtual std::size_t& soundMark() = 0;
};

}  // namespace Brennik::Platform
