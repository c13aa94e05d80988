/*
 * Runs the game binary through the shell, gathering its output and exit code, and makes empty
 * temporary folders.
 */
#include "support/RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace Brennik::Testing {

GameRun RunGame(const std::string& args) {
  // `args` reaches the shell unquoted, so spaces split it into words.
  const std::string cmd = std::string(MOOCAFE_BINARY) + " " + args + " 2>&1";
  GameRun r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::filesystem::path FreshDir(const std::string& name) {
  // The process id keeps test processes running side by side out of each other's folders.
  auto d = std::filesystem::temp_directory_path() / ("moocafe-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

}  // namespace Brennik::Testing
