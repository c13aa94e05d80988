#pragma once
#include <filesystem>
#include <string>

namespace Brennik::Testing {

struct GameRun {
  int code;            // the exit code, or -1 when the process did not exit normally
  std::string output;  // stdout and stderr together
};

// Runs the game binary with the given arguments (shell words) and waits for it.
GameRun RunGame(const std::string& args);

// A fresh, empty temporary folder for one test (a save folder, screenshots).
std::filesystem::path FreshDir(const std::string& name);

}  // namespace Brennik::Testing
