#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/headless/ScriptCommands.h"
#include "platform/core/LogRecorder.h"

namespace Brennik::Platform {

class Application;
class GameObject;

// Drives a run from a play script, one command a line ('#' starts a comment), on the manual
// clock. Prints "FILE:LINE: expected ..., got ..." for the first failure.
class ScriptRunner {
 public:
  ScriptRunner(Application& app, const ScriptCommands& commands, std::filesystem::path screenshots);
  ~ScriptRunner();

  // 0 when every line ran and every expectation held, else 1 (the message on stderr).
  int Run(const std::filesystem::path& script);
  // Runs one line (for tests); throws ScriptFailure.
  void RunLine(const std::string& line);

  // What commands use.
  void Frames(int count);
  void Wait(double seconds);
  bool WaitInput(double limit);
  void TapAt(Vector2 screen);
  GameObject* FindActive(const std::string& name) const;
  GameObject* FindAny(const std::string& name) const;
  Vector2 PointOf(GameObject& object) const;
  std::filesystem::path ScreenshotPath(const std::string& file) const;
  std::vector<LoggedLine> logLines() const { return log_.Lines(); }
  std::size_t& logMark() { return logMark_; }
  std::size_t& soundMark() { return soundMark_; }
  bool ended() const { return ended_; }
  void SetEnded() { ended_ = true; }

 private:
  Application& app_;
  const ScriptCommands& commands_;
  std::filesystem::path screenshots_;
  LogRecorder log_;
  std::size_t logMark_ = 0;
  std::size_t soundMark_ = 0;
  bool ended_ = false;
};

// tap, tap-at, press, release, tap-until-missing, wait, wait-input, pause, resume, quit, restart,
// screenshot, expect-scene, expect-active, expect-exists, expect-missing, expect-sprite,
// expect-input, expect-log, expect-no-log, expect-sound, expect-saved.
void RegisterPlatformScriptCommands(ScriptCommands& commands);

// Splits a line into the command and its arguments (the entry says whether the last takes the rest).
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace Brennik::Platform
