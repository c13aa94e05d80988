/*
 * Runs the game binary with random taps (--soak) and checks both outcomes. A clean run exits 0 and
 * leaves a script that a second run can replay on its own save folder. A faulty run exits 1 and
 * names the script line where it failed. Each run gets a fresh folder, and a fixed seed goes with
 * each one that plays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/save/KeyValueStore.h"
#include "support/RunGame.h"

using Brennik::Testing::FreshDir;
using Brennik::Testing::RunGame;

namespace {

const std::string kFixtures = MOOCAFE_FIXTURES_DIR;

// Empty lines are skipped, so a trailing blank line does not hide the last command. An empty or
// unreadable file gives "".
std::string LastLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

}  // namespace

TEST(Soak, PlaysTheGameCleanAndItsScriptReplays) {
  const auto dir = FreshDir("soak-clean");
  const auto script = dir / "played.play";
  auto soak = RunGame("--headless --soak 300 --seed 7 --save-dir " + (dir / "save").string() + " --soak-script " +
                      script.string());
  ASSERT_EQ(soak.code, 0) << soak.output;
  EXPECT_NE(soak.output.find("soak: 300 taps"), std::string::npos) << soak.output;
  // It ends by starting again on the store it played on.
  EXPECT_EQ(LastLine(script), "wait 1");

  // A separate save folder keeps the soak's progress out of the replay.
  auto replay = RunGame("--headless --save-dir " + (dir / "replay").string() + " --script " + script.string());
  EXPECT_EQ(replay.code, 0) << replay.output;
}

TEST(Soak, FailsOnAFaultAndTheScriptEndsAtTheFailingCommand) {
  struct Case {
    std::string name, args, message;
    // Puts the save folder into the state the case needs before the game starts; nullptr leaves it
    // empty.
    std::function<void(const std::filesystem::path& save)> prepare;
  };
  const std::vector<Case> cases = {
      // No event system at all: input never opens.
      {"closed", "--assets " + kFixtures + "/cli --scene NoInput", "soak failed: input closed for 1", nullptr},
      // Saved progress with too few entries: the main game's start reports damage.
      {"damage", "--scene MainGame", "soak failed: a damage message",
       [](const std::filesystem::path& save) {
         Brennik::Platform::OpenSqliteStore(save)->SaveText("AllStates", R"({"doGetMilk":1})");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = FreshDir("soak-" + c.name);
    const auto save = dir / "save";
    // Made here so that it exists for both cases, with or without a prepare step.
    std::filesystem::create_directories(save);
    if (c.prepare) c.prepare(save);
    const auto script = dir / "played.play";
    auto r = RunGame("--headless --soak 1000 --seed 3 " + c.args + " --save-dir " + save.string() + " --soak-script " +
                     script.string());
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    // The failure names the script's last line, the command in which it showed.
    std::ifstream in(script);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    // With 12 lines in the script the output must hold its path followed by ":12:". The closing
    // colon keeps a count of 1 from matching 12.
    EXPECT_NE(r.output.find(script.string() + ":" + std::to_string(lines) + ":"), std::string::npos) << r.output;
  }
}

TEST(Soak, WantsHeadlessAndNoScript) {
  // The script option is what clashes here, as --headless is given; the refusal exits with 2,
  // apart from the 1 of a failed soak.
  auto r = RunGame("--soak 10 --script x.play --headless");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("--soak runs headless"), std::string::npos) << r.output;
}
