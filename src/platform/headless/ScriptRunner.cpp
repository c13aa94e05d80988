/*
 * Plays a script line by line against the application on a manual clock. Run reads and numbers the
 * lines, and Execute splits each into words, finds its command and calls it; the command drives
 * the game through Frames, Wait, WaitInput and TapAt. Game time moves only in Frames, so a run
 * does not depend on the machine's speed. Screenshots on the headless backend are written in the
 * background, so their failures are gathered later and matched to the script line that asked for
 * them.
 */
#include "platform/headless/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>

#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/PlaySummary.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScreenPoint.h"
#include "platform/render/Layout.h"

namespace Brennik::Platform {

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) break;
    std::size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

ScriptRunner::ScriptRunner(Application& app, const ScriptCommands& commands, std::filesystem::path screenshots)
    : app_(app), commands_(commands), screenshots_(std::move(screenshots)) {
  app_.backend().UseManualClock();
}

ScriptRunner::~ScriptRunner() = default;

// The clock moves before the frame is played, so each frame sees its own time. Quitting stops the
// loop early, and frames_ counts only those really played.
void ScriptRunner::Frames(int count) {
  for (int i = 0; i < count && !app_.quitting(); ++i) {
    app_.backend().AdvanceClock(kFrame);
    app_.Frame();
    ++frames_;
  }
}

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 of a frame and plays one, 0.008 s
// plays none.
void ScriptRunner::Wait(double seconds) {
  if (seconds < 0) throw ScriptFailure::Expected("a time of zero or more seconds", std::to_string(seconds));
  Frames(static_cast<int>(std::llround(seconds / kFrame)));
}

// Plays until input is open, the limit has passed or the application quits. A limit of 30 s is at
// most 1800 frames; the wait ends at the first frame that leaves input open.
bool ScriptRunner::WaitInput(double limit) {
  // At least one frame: right after a load nothing has started yet, and the gate may be about to
  // close.
  const int maxFrames = std::max(1, static_cast<int>(std::llround(limit / kFrame)));
  for (int i = 0; i < maxFrames; ++i) {
    if (app_.quitting()) return false;
    Frames(1);
    if (EventSystem::AnyActive(app_.world())) return true;
  }
  return EventSystem::AnyActive(app_.world());
}

// Both events are queued before the frame, so one frame handles the whole tap.
void ScriptRunner::TapAt(Vector2 screen) {
  app_.backend().Inject({PlatformEvent::Type::PointerDown, screen});
  app_.backend().Inject({PlatformEvent::Type::PointerUp, screen});
  Frames(1);
}

GameObject* ScriptRunner::FindActive(const std::string& name) const { return app_.world().Find(name, false); }
GameObject* ScriptRunner::FindAny(const std::string& name) const { return app_.world().Find(name, true); }

Vector2 ScriptRunner::PointOf(GameObject& object) const {
  auto p = Layout::ScreenPoint(object);
  if (!p) throw ScriptFailure::Expected("\"" + object.Path() + "\" to have a collider, a rect or a sprite", "none");
  return *p;
}

std::filesystem::path ScriptRunner::ScreenshotPath(const std::string& file) const {
  const std::filesystem::path rel(file);
  if (rel.is_absolute()) return rel;
  return screenshots_.empty() ? rel : screenshots_ / rel;
}

void ScriptRunner::SaveScreenshot(const std::filesystem::path& file) {
  // The headless write is only queued, with line_ as its tag, and its failure surfaces in
  // FinishScreenshots. Other backends write at once and throw here.
  if (auto* headless = dynamic_cast<HeadlessBackend*>(&app_.backend())) {
    shots_.Write(file, headless->TakeFrame(), line_);
    return;
  }
  if (!app_.backend().SaveScreenshot(file))
    throw ScriptFailure::Expected("a screenshot written to " + file.string(), "an error");
}

// Logs every failed write but returns just the first. Failures come in queue order, so that is the
// one from the earliest script line.
std::optional<std::pair<int, std::string>> ScriptRunner::FinishScreenshots() {
  const auto failures = shots_.Finish();
  for (const auto& f : failures) Debug::LogError("cannot save the screenshot " + f.file.string() + ": " + f.error);
  if (failures.empty()) return std::nullopt;
  const auto& first = failures.front();
  return std::pair{
      first.tag,
      std::string(ScriptFailure::Expected("a screenshot written to " + first.file.string(), "an error").what())};
}

// Waits for the screenshots of this line before returning, so a failed write is thrown by the line
// that asked for it. Run calls Execute directly and does not pay for that wait.
void ScriptRunner::RunLine(const std::string& raw) {
  Execute(raw);
  if (auto failed = FinishScreenshots()) throw ScriptFailure(failed->second);
}

void ScriptRunner::Execute(const std::string& raw) {
  std::string line = raw;
  if (auto hash = line.find('#'); hash != std::string::npos) {
    // A '#' starts a comment only at the start of a word, so texts like "#1" survive in quotes-free
    // arguments of expect-log: keep it simple and treat '#' after a space or at the start.
    if (hash == 0 || std::isspace(static_cast<unsigned char>(line[hash - 1]))) line = line.substr(0, hash);
  }
  auto words = SplitWords(line);
  if (words.empty()) return;
  const std::string name = words.front();
  const ScriptCommands::Entry* entry = commands_.Find(name);
  if (!entry) throw ScriptFailure("unknown command \"" + name + "\"");
  std::vector<std::string> args(words.begin() + 1, words.end());
  if (entry->lastTakesRest && args.size() > entry->maxArgs) {
    // The last argument is the rest of the line after the leading words, spaces kept.
    std::size_t pos = line.find_first_not_of(" \t");
    // Finds where the last argument begins by stepping over the name and the leading arguments. In
    // "expect-text Title Hello  world" pos goes from 0 to 11, then past "Title" to 17, and the
    // rest starts at 18 with both inner spaces kept. An entry with this flag needs a maxArgs of at
    // least 1.
    pos += name.size();
    for (std::size_t i = 0; i + 1 < entry->maxArgs; ++i) {
      pos = line.find_first_not_of(" \t", pos);
      pos += args[i].size();
    }
    std::string rest = line.substr(line.find_first_not_of(" \t", pos));
    rest.erase(rest.find_last_not_of(" \t\r\n") + 1);
    args.resize(entry->maxArgs - 1);
    args.push_back(rest);
  }
  if (args.size() < entry->minArgs || args.size() > entry->maxArgs) throw ScriptFailure("usage: " + entry->usage);
  if (app_.quitting() && name != "restart") throw ScriptFailure("the run has quit; only restart may follow");
  ScriptContext ctx{app_, *this};
  entry->run(ctx, args);
}

namespace {
// No command needs a longer line; without a cap `--script /dev/zero` grows one line for ever.
constexpr std::size_t kMaxLine = 65536;

enum class LineRead { Line, End, TooLong };

// A last line without a line break still counts as a line; End comes only when nothing was left to
// read. An empty line is a Line too, which keeps the numbering right. Exactly kMaxLine characters
// are allowed.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    if (c == '\n') return LineRead::Line;
    if (line.size() == kMaxLine) return LineRead::TooLong;
    line += static_cast<char>(c);
  }
  return line.empty() ? LineRead::End : LineRead::Line;
}
}  // namespace

int ScriptRunner::Run(const std::filesystem::path& script) {
  std::error_code ec;
  // On some systems a folder opens like a file and fails only when read, so it is turned away
  // first.
  if (std::filesystem::is_directory(script, ec)) {
    std::cerr << script.string() << ": is a folder, not a play script\n";
    return 1;
  }
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    std::cerr << script.string() << ": cannot read the play script\n";
    return 1;
  }
  const auto started = std::chrono::steady_clock::now();
  auto summary = [&] {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    std::cout << PlaySummary(frames_, static_cast<double>(frames_) * kFrame, wall.count()) << std::endl;
  };
  std::string line;
  int number = 0;
  std::optional<std::pair<int, std::string>> failure;  // the line and what went wrong there
  for (LineRead read; (read = ReadLine(in, line)) != LineRead::End;) {
    // Set before Execute, because a screenshot taken by this line is tagged with it.
    line_ = ++number;
    try {
      if (read == LineRead::TooLong)
        throw ScriptFailure("a line longer than " + std::to_string(kMaxLine) + " characters");
      Execute(line);
    } catch (const std::exception& e) {
      failure = {number, e.what()};
      break;
    }
    // A failed background write stops the run here, though a few lines may have run since the one
    // that asked for it.
    if (ended_ || shots_.HasFailure()) break;
  }
  if (!failure && in.bad()) failure = {number, "cannot read the play script further"};
  // The run ends only once every screenshot is on disk. One that failed before the line that
  // failed is the failure, as it would have been had it been written at once.
  if (auto shot = FinishScreenshots(); shot && (!failure || shot->first < failure->first)) failure = shot;
  if (failure) std::cerr << script.string() << ":" << failure->first << ": " << failure->second << "\n";
  // Comes after the wait for screenshots, so the wall time includes their encoding. It is printed
  // for failed runs as well.
  summary();
  return failure ? 1 : 0;
}

}  // namespace Brennik::Platform
