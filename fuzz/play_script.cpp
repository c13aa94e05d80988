// Play-script lines run through the real game from the title, each as the runner runs it. Waits
// and counts are clamped, so one input stays short, and screenshots go nowhere. A failed line is
// the expected answer to a bad one (the runner prints it); a crash, a hang or a sanitizer report
// is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "game/GameComponents.h"
#include "platform/app/Application.h"
#include "platform/script/ScriptCommands.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/save/KeyValueStore.h"

using namespace Brennik;
using namespace Brennik::Platform;

namespace {

constexpr std::size_t kMaxLines = 64;
constexpr double kMaxSeconds = 1;
constexpr int kMaxCount = 2;

// The same line with its numbers held small: wait 1e9 becomes wait 1.
std::string Clamped(const std::string& line) {
  auto words = SplitWords(line);
  if (words.size() < 2) return line;
  auto clamp = [&](std::size_t i, double max) {
    try {
      if (std::stod(words[i]) > max) words[i] = std::to_string(max);
    } catch (const std::exception&) {
    }
  };
  if (words[0] == "wait" || words[0] == "wait-input")
    clamp(1, kMaxSeconds);
  else if (words[0] == "tap-until-missing" && words.size() > 2)
    clamp(2, kMaxCount);
  else if (words[0] == "screenshot")
    return "";
  else
    return line;
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

const ScriptCommands& Commands() {
  static const ScriptCommands commands = [] {
    ScriptCommands c;
    RegisterPlatformScriptCommands(c);
    Scripts::RegisterGameScriptCommands(c);
    return c;
  }();
  return commands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(Fuzz::AsText(data, size));
  auto app = Fuzz::NewApp(Fuzz::ProjectAssets(), "Title", NewMemoryStore());
  ScriptRunner runner(*app, Commands(), Fuzz::Scratch() / "shots");
  app->Start();
  std::size_t lines = 0;
  for (std::size_t at = 0; at < text.size() && lines < kMaxLines; ++lines) {
    const auto end = std::min(text.find('\n', at), text.size());
    const std::string line = Clamped(text.substr(at, end - at));
    at = end + 1;
    try {
      runner.RunLine(line);
    } catch (const std::exception&) {
      // The runner's answer to a line that fails: "FILE:LINE: ..." and exit 1.
      break;
    }
    if (runner.ended()) break;
  }
  app->Quit();
  return 0;
}
