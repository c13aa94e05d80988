#pragma once
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace Brennik::Platform {

class Application;
class ScriptCommands;

struct SoakOptions {
  int taps = 0;  // 0: no soak
  unsigned seed = 1;
  std::filesystem::path script;  // where the played script goes; empty: soak-SEED.play here
};

// --soak TAPS, --seed N, --soak-script FILE.
void AddSoakOptions(CLI::App& cli, SoakOptions& options);

// A new empty folder under the system's temporary folder: a soak never plays on the player's save.
std::filesystem::path FreshSoakFolder();

// Starts the app and plays random taps (most on objects that take a tap now, some anywhere) with waits, pauses,
// restarts, network and fill flips and the adverts watched or closed, writing each command to the
// script before it runs, so a failure replays with --script. Fails (1) on a warning or error in the
// log, on a damage message, on input closed for more than 10 s of game time with no advert up and
// the app in the foreground, and on a command that throws; ends with a restart that must start clean.
int RunSoak(Application& app, const ScriptCommands& commands, const SoakOptions& options);

}  // namespace Brennik::Platform
