// The game's own editor data, played headless by the game binary through the play scripts in this
// folder, each on a fresh save store.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Result {
  int code;
  std::string output;
};

Result RunGame(const std::string& args) {
  const std::string cmd = std::string(MOOCAFE_BINARY) + " " + args + " 2>&1";
  Result r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::filesystem::path FreshDir(const std::string& name) {
  auto d = std::filesystem::temp_directory_path() / ("moocafe-game-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

const std::string kScripts = std::string(MOOCAFE_FIXTURES_DIR) + "/../game";

}  // namespace

TEST(Game, EditorDataLoadsWithoutErrors) {
  const auto r = RunGame("--check --assets " + std::string(MOOCAFE_ASSETS_DIR));
  EXPECT_EQ(r.code, 0) << r.output;
}

TEST(Game, MainGameSlicePlaysFromAFreshSaveToTheClearScene) {
  const auto save = FreshDir("slice-save");
  // Kept under the build folder, so that people can look at them.
  const auto shots = std::filesystem::current_path() / "screenshots" / "game";
  std::filesystem::create_directories(shots);
  const auto r = RunGame("--headless --assets " + std::string(MOOCAFE_ASSETS_DIR) + " --scene MainGame --save-dir " +
                         save.string() + " --script " + kScripts + "/maingame_slice.play --screenshots " +
                         shots.string());
  EXPECT_EQ(r.code, 0) << r.output;
  for (const char* shot : {"slice_undertable.png", "slice_capsule_out.png", "slice_drawer_open.png", "slice_clear.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  std::filesystem::remove_all(save);
}
