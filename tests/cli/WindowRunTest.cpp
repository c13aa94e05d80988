/*
 * Runs the game under xvfb-run with a play script, then counts the colours in the screenshot it
 * saved to tell a drawn scene from a blank one.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Appends stdout and stderr together to out. Returns the exit code, or -1 if the pipe cannot be
// opened or the shell did not exit normally.
int RunQuiet(const std::string& cmd, std::string* out) {
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return -1;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), p)) *out += buf.data();
  const int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Distinct colours in a PNG, counted on a coarse grid.
std::size_t DistinctColours(const std::filesystem::path& png) {
  SDL_Surface* raw = IMG_Load(png.c_str());
  if (!raw) return 0;
  // Four bytes per pixel let the loop read each one as a Uint32, with pitch / 4 as the row stride.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  std::set<Uint32> colours;
  for (int y = 0; y < s->h; y += 7)
    for (int x = 0; x < s->w; x += 7)
      colours.insert(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
  SDL_FreeSurface(s);
  return colours.size();
}

}  // namespace

// The game in a real window on a virtual display, driven by a play script.
TEST(WindowRun, PlayScriptInAWindowUnderXvfbDrawsTheScene) {
  std::string probe;
  // A machine without the tool skips the test instead of failing it.
  if (RunQuiet("command -v xvfb-run", &probe) != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // The process id keeps runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("moocafe-window-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string fixtures = MOOCAFE_FIXTURES_DIR;
  std::string out;
  const int rc = RunQuiet("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1080x1920x24' " + std::string(MOOCAFE_BINARY) +
                              " --assets " + fixtures + "/cli --scene Start --save-dir " + dir.string() +
                              " --script " + fixtures + "/cli/ok.play --screenshots " + dir.string(),
                          &out);
  // A failed assertion returns here, so the folder stays behind for a look.
  ASSERT_EQ(rc, 0) << out;
  ASSERT_TRUE(std::filesystem::exists(dir / "start.png")) << out;
  EXPECT_GT(DistinctColours(dir / "start.png"), 3u) << "the window's screenshot is blank";
  std::filesystem::remove_all(dir);
}
