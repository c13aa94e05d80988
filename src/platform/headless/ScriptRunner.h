#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/LogRecorder.h"
#include "platform/core/Math.h"
#include "platform/headless/ScreenshotWriter.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptHost.h"

namespace Brennik::Platform {

class Application;
class GameObject;

// Drives a run from a play script, one command a line ('#' starts a comment), on the manual
// clock. Prints "FILE:LINE: expected ..., got ..." for the first failure.
class ScriptRunner : public ScriptHost {
 public:
  ScriptRunner(Application& app, const ScriptCommands& commands, std::filesystem::path screenshots);
  ~ScriptRunner() override;

  // 0 when every line ran and every expectation held, else 1 (the message on stderr).
  int Run(const std::filesystem::path& script);
  // Runs one line (for tests), its screenshots written when it returns; throws ScriptFailure.
  void RunLine(const std::string& line);

  // ScriptHost: what commands use.
  void Frames(int count) override;
  void Wait(double seconds) override;
  bool WaitInput(double limit) override;
  void TapAt(Vector2 screen) override;
  GameObject* FindActive(const std::string& name) const override;
  GameObject* FindAny(const std::string& name) const override;
  Vector2 PointOf(GameObject& object) const override;
  std::filesystem::path ScreenshotPath(const std::string& file) const override;
  // Headless, the frame goes to a writer thread and the script plays on; elsewhere it is written
  // before this returns.
  void SaveScreenshot(const std::filesystem::path& file) override;
  std::vector<LoggedLine> logLines() const override { return log_.Lines(); }
  std::size_t& logMark() override { return logMark_; }
  std::size_t& soundMark() override { return soundMark_; }
  bool ended() const { return ended_; }
  void SetEnded() { ended_ = true; }

 private:
  void Execute(const std::string& line);
  // Waits for the screenshots under way; the first that failed as the failure of its line.
  std::optional<std::pair<int, std::string>> FinishScreenshots();

  Application& app_;
  const ScriptCommands& commands_;
  std::filesystem::path screenshots_;
  LogRecorder log_;
  std::size_t logMark_ = 0;
  std::size_t soundMark_ = 0;
  bool ended_ = false;
  long frames_ = 0;  // frames run by the script, over restarts too
  int line_ = 0;     // the script line running, for a screenshot that fails later
  ScreenshotWriter shots_;
};

// tap, tap-at, press, release, tap-until-missing, wait, wait-input, pause, resume, quit, restart,
// screenshot, expect-scene, expect-active, expect-exists, expect-missing, expect-sprite,
// expect-text, expect-input, expect-log, expect-no-log, expect-sound, expect-saved.
void RegisterPlatformScriptCommands(ScriptCommands& commands);

// Splits a line into the command and its arguments (the entry says whether the last takes the rest).
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace Brennik::Platform
