// The frames of room moves in a real window, paced as a display paces them (one frame each
// 1/60 s, the rest of the time idle), from a play script: every frame run by a `tap` or
// `wait-input` line counts as a frame of a move, the others (`wait`) as idle; the lines before the
// first `tap` start the game and are left out. Prints the worst frame of each tap and a summary. Run it under a virtual
// display:
//   xvfb-run -s "-screen 0 1080x1920x24" env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
//     build/bench/bench/window_moves bench/moves.play [--no-warm] [--frames] [--size WxH]
// (--frames: every frame of each move too; --size: the window's size, 540x960 by default).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "game/GameComponents.h"
#include "platform/app/Application.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/WindowBackend.h"

namespace {

using namespace Brennik;
using namespace Brennik::Platform;
using Clock = std::chrono::steady_clock;

// The window, with each frame timed from its events to its end (the draw and the work between
// frames included) and the manual clock's frames spread over real time, as vsync spreads them.
class PacedWindow : public Backend {
 public:
  PacedWindow(Vector2Int size, bool warm) : window_(size, "", MOOCAFE_ASSETS_DIR), warm_(warm) {}

  Vector2Int ScreenSize() const override { return window_.ScreenSize(); }
  Rect SafeArea() const override { return window_.SafeArea(); }
  double Now() const override { return window_.Now(); }
  std::vector<PlatformEvent> PollEvents() override {
    start_ = Clock::now();
    return window_.PollEvents();
  }
  void Present(const DrawList& list) override { window_.Present(list); }
  void PresentLazily(const std::function<DrawList()>& build) override {
    window_.PresentLazily(build);
    if (onFrame) onFrame(std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
  }
  void FreezeFrame() override { window_.FreezeFrame(); }
  bool SaveScreenshot(const std::filesystem::path& file) override { return window_.SaveScreenshot(file); }
  AudioDevice& Audio() override { return window_.Audio(); }
  bool OpenURL(const std::string& url) override { return window_.OpenURL(url); }
  bool headless() const override { return false; }
  PicturePreparer* Pictures() override { return warm_ ? window_.Pictures() : nullptr; }
  void UseManualClock() override { window_.UseManualClock(); }
  void AdvanceClock(double seconds) override {
    // The next frame starts on the next tick of a 60 Hz display.
    next_ += std::chrono::microseconds(16667);
    const auto now = Clock::now();
    if (next_ > now)
      std::this_thread::sleep_until(next_);
    else
      next_ = now;
    window_.AdvanceClock(seconds);
  }
  void Inject(const PlatformEvent& event) override { window_.Inject(event); }

  std::function<void(double ms)> onFrame;  // at the end of each frame, with its time

 private:
  WindowBackend window_;
  bool warm_;
  Clock::time_point start_{}, next_ = Clock::now();
};

struct Frames {
  int count = 0, slow = 0;
  double worst = 0;
  void Add(double ms) {
    ++count;
    slow += ms > 1000.0 / 60;
    worst = std::max(worst, ms);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string script;
  bool warm = true, each = false;
  Vector2Int size{540, 960};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0) {
        std::cerr << "window_moves: --size takes WIDTHxHEIGHT, such as 1080x1920\n";
        return 2;
      }
    } else if (std::strcmp(argv[i], "--no-warm") == 0)
      warm = false;
    else if (std::strcmp(argv[i], "--frames") == 0)
      each = true;
    else
      script = argv[i];
  }
  if (script.empty()) {
    std::cerr << "usage: window_moves PLAY_SCRIPT [--no-warm] [--frames] [--size WxH]\n";
    return 2;
  }
  const auto saves = std::filesystem::temp_directory_path() / "moocafe-window-moves";
  std::filesystem::remove_all(saves);
  PacedWindow backend(size, warm);
  Application app(backend, Bench::GameOptions("MainGame", saves));
  ScriptCommands commands;
  RegisterPlatformScriptCommands(commands);
  Scripts::RegisterGameScriptCommands(commands);
  ScriptRunner runner(app, commands, saves);
  app.Start();

  std::ifstream in(script);
  if (!in) {
    std::cerr << script << ": cannot read the play script\n";
    return 2;
  }
  Frames moves, idle, start, thisMove;
  bool started = false;
  std::string line, tapLine;
  for (int number = 1; std::getline(in, line); ++number) {
    const bool tap = line.rfind("tap ", 0) == 0;
    const bool move = tap || line.rfind("wait-input", 0) == 0;
    started = started || tap;
    if (tap) thisMove = {}, tapLine = line;
    backend.onFrame = [&](double ms) {
      if (!started) return start.Add(ms);
      (move ? moves : idle).Add(ms);
      if (move) thisMove.Add(ms);
      if (move && each) std::printf("  frame %6.2f ms\n", ms);
    };
    try {
      runner.RunLine(line);
    } catch (const std::exception& e) {
      std::cerr << script << ":" << number << ": " << e.what() << "\n";
      return 1;
    }
    // A move ends when input opens again.
    if (started && !move && !tapLine.empty()) {
      std::printf("%-24s %3d frames, worst %6.2f ms\n", tapLine.c_str(), thisMove.count, thisMove.worst);
      tapLine.clear();
    }
  }
  backend.onFrame = nullptr;
  app.Quit();
  std::printf(
      "%s: move frames %d, worst %.2f ms, %d over 16.7 ms; idle frames %d, worst %.2f ms, %d over 16.7 ms; "
      "start-up frames %d, worst %.2f ms\n",
      warm ? "warm-up on" : "warm-up off", moves.count, moves.worst, moves.slow, idle.count, idle.worst, idle.slow,
      start.count, start.worst);
  return 0;
}
