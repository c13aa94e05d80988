/*
 * Plays a seeded random session against the app, one script line at a time. RunSoak opens the
 * script file and hands it to a Soak, whose Play alternates two steps: NextLine picks a command
 * from the app's present state and the random generator, and Step records it, runs it through a
 * ScriptRunner, then looks at the LogWatch and the input gate. A failure comes back as a non-empty
 * string, and the first one ends the run.
 */
#include "platform/headless/Soak.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/PointerInput.h"
#include "platform/input/ScreenPoint.h"
#include "platform/render/Layout.h"

namespace Brennik::Platform {

void AddSoakOptions(CLI::App& cli, SoakOptions& options) {
  // The range refuses an explicit 0, so on the command line "no soak" is asked for by leaving the
  // option out.
  cli.add_option("--soak", options.taps, "headless: play this many random taps and fail on any fault")
      ->check(CLI::Range(1, 100000000));
  cli.add_option("--seed", options.seed, "the soak's random seed (default 1)");
  cli.add_option("--soak-script", options.script, "where the soak writes the script it plays (default soak-SEED.play)");
}

std::filesystem::path FreshSoakFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "moocafe-soak-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so after success the pattern itself is the new
  // folder's path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder: " + pattern);
  return pattern;
}

namespace {

constexpr double kInputClosedLimit = 10;  // seconds of game time
constexpr const char* kDamage = "破損";

// The first line that fails the soak, whichever thread logs it.
class LogWatch {
 public:
  LogWatch() {
    sink_ = Debug::AddSink([this](LogLevel level, const std::string& text) {
      std::lock_guard lock(mutex_);
      if (!first_.empty()) return;
      // Any level but Info fails the soak; an Info line does so only when it contains the damage
      // marker.
      if (level != LogLevel::Info)
        first_ = "a " + std::string(LevelName(level)) + " in the log: " + text;
      else if (text.find(kDamage) != std::string::npos)
        first_ = "a damage message: " + text;
    });
  }
  ~LogWatch() { Debug::RemoveSink(sink_); }
  // The sink captured this object's address, so a copy would not be the one being fed and would
  // remove the same sink again.
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  std::string first() const {
    std::lock_guard lock(mutex_);
    return first_;
  }

 private:
  int sink_;
  mutable std::mutex mutex_;
  std::string first_;
};

class Soak {
 public:
  // The generator is seeded from the options alone, so one seed gives the same draws each run. The
  // screenshot folder stays empty because NextLine makes no screenshot command.
  Soak(Application& app, const ScriptCommands& commands, const SoakOptions& options, std::ofstream& out)
      : app_(app), runner_(app, commands, {}), out_(out), random_(options.seed) {}

  // Empty when every line ran clean, else what went wrong.
  std::string Play(int taps) {
    app_.Start();
    // The watch was registered by the constructor, so a warning logged during Start already ends
    // the soak here, with no line played.
    if (auto failure = log_.first(); !failure.empty()) return failure;
    // Only TapAt advances the count; waits, pauses and flips come on top of the requested taps.
    while (taps_ < taps) {
      if (auto failure = Step(NextLine()); !failure.empty()) return failure;
    }
    // The next start must find whole, readable data.
    for (const char* line : {"resume", "network on", "restart", "wait 1"})
      if (auto failure = Step(line); !failure.empty()) return failure;
    return {};
  }
  int lines() const { return lines_; }

 private:
  // Each call consumes the generator, so adding, removing or reordering draws changes the session
  // a seed produces.
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  // The rounded text is what gets played as well as written: 1.237 becomes "1.24" in both, so a
  // replay waits equally long.
  std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
  }
  std::string TapAt(Vector2 p) {
    ++taps_;
    char buf[64];
    // std::round takes halves away from zero, as Tappable does before its raycast; %.0f alone
    // would normally print 2.5 as 2 and could tap another pixel than the one tested.
    std::snprintf(buf, sizeof buf, "tap-at %.0f %.0f", std::round(p.x), std::round(p.y));
    return buf;
  }

  bool AdShowing() {
    auto* network = app_.world().FindService<Ads::AdNetwork>();
    return network && network->IsShowing();
  }

  // Screen points of the objects a tap would reach now: the raycast at the object's centre ends
  // at its own trigger, so nothing covers it.
  std::vector<Vector2> Tappable() {
    std::vector<Vector2> points;
    World& world = app_.world();
    if (!EventSystem::AnyActive(world)) return points;
    auto& pointer = world.Service<PointerInput>();
    // Raycast walks the world itself, so the candidates are gathered first and tested after this
    // walk has ended.
    std::vector<std::pair<EventTrigger*, Vector2>> candidates;
    world.Walk([&](GameObject* o) {
      if (!o->activeInHierarchy()) return;
      auto* trigger = o->GetComponent<EventTrigger>();
      if (!trigger || !trigger->enabled()) return;
      if (auto p = Layout::ScreenPoint(*o)) candidates.emplace_back(trigger, *p);
    });
    const auto screen = app_.backend().ScreenSize();
    for (const auto& [trigger, p] : candidates) {
      const Vector2 at{std::round(p.x), std::round(p.y)};
      // Rounding can push a centre off the screen: at width 1080, x = 1079.6 becomes 1080 and is
      // dropped.
      if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) continue;
      // Comparing handlers, not objects, also accepts a hit on a child that has no enabled trigger
      // of its own.
      if (PointerInput::HandlerOf(pointer.Raycast(at)) == trigger) points.push_back(at);
    }
    return points;
  }

  std::string NextLine() {
    // The order of these checks matters: quitting, then an advert, then a pause each limit the
    // choice before the ordinary draw is reached.
    if (app_.quitting()) return "restart";
    if (AdShowing()) {
      if (Chance(0.3)) return "wait " + Seconds(Uniform(0.05, 1.5));
      // With an advert up the odds are 30% wait, 42% watch (0.7 × 0.6) and 28% close.
      return Chance(0.6) ? "ad watch" : "ad close";
    }
    if (paused_) return Chance(0.6) ? "resume" : "wait " + Seconds(Uniform(0.1, 2));
    // When the chance fails the flag stays set, so a later call may still insert the short wait.
    if (afterTap_ && Chance(0.5)) {
      afterTap_ = false;
      return "wait " + Seconds(Uniform(0.02, 0.8));
    }
    // One draw picks the band: 78% tap, 12% wait, 3% pause, 3% network flip, 2.5% ad fill flip,
    // 1.5% restart. For example, r = 0.95 flips the network.
    const double r = Uniform(0, 1);
    if (r < 0.78) {
      afterTap_ = true;
      const auto points = Tappable();
      // From 0.70 to 0.78, or when nothing is tappable, the tap lands anywhere. The empty check
      // also keeps size() - 1 from wrapping around.
      if (!points.empty() && r < 0.70)
        return TapAt(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random_)]);
      const auto screen = app_.backend().ScreenSize();
      return TapAt({static_cast<float>(Uniform(0, screen.x - 1)), static_cast<float>(Uniform(0, screen.y - 1))});
    }
    if (r < 0.90) return "wait " + Seconds(Uniform(0.1, 3));
    if (r < 0.93) return "pause";
    if (r < 0.96) {
      // The flag starts true and flips before the line is built, so the first flip sends "network
      // off".
      network_ = !network_;
      return network_ ? "network on" : "network off";
    }
    if (r < 0.985) {
      fill_ = !fill_;
      return fill_ ? "ads fill" : "ads fail";
    }
    return "restart";
  }

  // Writes the line, runs it, then checks the log and the input gate.
  std::string Step(const std::string& line) {
    // Counted before running, so lines() names the failing line when RunLine throws.
    ++lines_;
    // Flushed at once, so the line is in the file even if running it brings the process down.
    out_ << line << "\n" << std::flush;
    try {
      runner_.RunLine(line);
    } catch (const std::exception& e) {
      return e.what();
    }
    if (line == "pause") paused_ = true;
    if (line == "resume" || line == "restart") paused_ = false;
    if (auto failure = log_.first(); !failure.empty()) return failure;

    const double now = app_.backend().Now();
    // A closed gate is expected while quitting, paused or under an advert, so the timer starts
    // afresh after each of these.
    if (app_.quitting() || paused_ || AdShowing() || EventSystem::AnyActive(app_.world())) {
      closedSince_.reset();
    } else if (!closedSince_) {
      closedSince_ = now;
    } else if (now - *closedSince_ > kInputClosedLimit) {
      // If the gate was first seen closed at 100 s, a step ending at 110 s passes and one ending
      // at 110.5 s fails with "10.50".
      return "input closed for " + Seconds(now - *closedSince_) + " s of game time";
    }
    return {};
  }

  Application& app_;
  ScriptRunner runner_;
  LogWatch log_;
  std::ofstream& out_;
  std::mt19937 random_;
  int taps_ = 0;
  int lines_ = 0;
  bool paused_ = false;
  bool afterTap_ = false;
  bool network_ = true;
  bool fill_ = true;
  // Game time when a step first found the gate closed in the current stretch; empty while it is
  // open or excused.
  std::optional<double> closedSince_;
};

}  // namespace

int RunSoak(Application& app, const ScriptCommands& commands, const SoakOptions& options) {
  const auto path =
      options.script.empty() ? std::filesystem::path("soak-" + std::to_string(options.seed) + ".play") : options.script;
  // A bare file name has no parent, so there is no folder to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path);
  if (!out) {
    std::cerr << path.string() << ": cannot write the soak's script\n";
    return 1;
  }
  out << "# soak of " << options.taps << " taps, seed " << options.seed << "; replay on a fresh save folder:\n"
      << "#   moocafe --headless --save-dir \"$(mktemp -d)\" --script " << path.string() << "\n";
  Soak soak(app, commands, options, out);
  const std::string failure = soak.Play(options.taps);
  if (!failure.empty()) {
    // The script's line numbers count the two header lines.
    std::cerr << path.string() << ":" << soak.lines() + 2 << ": soak failed: " << failure << "\n";
    return 1;
  }
  std::cout << "soak: " << options.taps << " taps, " << soak.lines() << " commands, seed " << options.seed
            << ": no fault\n";
  return 0;
}

}  // namespace Brennik::Platform
