/*
 * Runs the game from a command line through RunGame and judges it by its exit code, its printed
 * output and the files it leaves behind. The first test checks asset folders without playing; the
 * others play a script headless. Expectations are written inside the .play fixtures, and a failing
 * one ends the run with code 1 and a message giving the script and line. The message texts, line
 * numbers and scene counts expected here are therefore tied to the fixture files and must change
 * together with them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/RunGame.h"

using Brennik::Testing::FreshDir;
using Brennik::Testing::RunGame;

namespace {

const std::string kFixtures = MOOCAFE_FIXTURES_DIR;

}  // namespace

TEST(Cli, CheckPassesOnGoodDataAndReportsBrokenDataPrecisely) {
  auto ok = RunGame("--check --assets " + kFixtures + "/cli");
  EXPECT_EQ(ok.code, 0) << ok.output;
  // The counts describe the fixture folder, so adding a scene or template to it changes this text.
  EXPECT_NE(ok.output.find("ok: 2 scenes, 0 templates"), std::string::npos) << ok.output;

  auto bad = RunGame("--check --assets " + kFixtures + "/broken");
  EXPECT_EQ(bad.code, 1);
  // The report has to lead to the exact place: the scene file, the object's path inside it and the
  // component at fault.
  EXPECT_NE(
      bad.output.find("scenes/Bad.json: object \"Root/Child\": component NoSuchComponent: unknown component type"),
      std::string::npos)
      << bad.output;
  // Both broken files have to be reported in the same run, so the check must not stop at the first
  // one.
  EXPECT_NE(bad.output.find("scenes/Syntax.json: parse error at line 1"), std::string::npos) << bad.output;
}

TEST(Cli, HeadlessScriptTapsWaitsAndWritesAScreenshot) {
  const auto dir = FreshDir("shots");
  // The save data and the screenshots go to the same new folder, so start.png can only come from
  // this run.
  auto r = RunGame("--headless --assets " + kFixtures + "/cli --scene Start --save-dir " + dir.string() + " --script " +
                   kFixtures + "/cli/ok.play --screenshots " + dir.string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "start.png")) << r.output;
  // The size limit rules out an empty or cut-off file; the picture itself is not compared.
  EXPECT_GT(std::filesystem::file_size(dir / "start.png"), 1000u);
  // One tap and half a second of waiting.
  EXPECT_NE(r.output.find("played 31 frames, 0.5 s of game time in "), std::string::npos) << r.output;
}

TEST(Cli, AScriptSeesTheLogOfTheFirstSceneLoad) {
  // A fresh save: the main game's store logs that it creates new data while the scene loads.
  const auto dir = FreshDir("startup-log");
  auto r = RunGame("--headless --scene MainGame --save-dir " + dir.string() + " --script " + kFixtures +
                   "/cli/startup-log.play");
  // The exit code is enough here, because an expectation that fails inside the script makes the
  // run exit with 1.
  EXPECT_EQ(r.code, 0) << r.output;
}

TEST(Cli, FailingExpectationNamesFileAndLineAndExitsOne) {
  const auto dir = FreshDir("fail");
  auto r = RunGame("--headless --assets " + kFixtures + "/cli --scene Start --save-dir " + dir.string() + " --script " +
                   kFixtures + "/cli/failing.play");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("failing.play:2: expected no active \"Cup\", got \"Cup\""), std::string::npos) << r.output;
}

TEST(Cli, AScreenshotThatCannotBeWrittenFailsTheRunAtItsLineNamingTheFile) {
  // Screenshots are written while the script plays on: a write that fails after its line has
  // run still fails the run, at that line, before any later failure.
  const auto dir = FreshDir("shot-fails");
  // A folder that already has the screenshot's name makes writing that file fail.
  std::filesystem::create_directories(dir / "taken.png");
  struct Case {
    // Here line is the script name and line number that the error must start with, and file is the
    // path it must name.
    std::string script, line, file;
  };
  // The two cases fail differently: /dev/full can be opened but refuses the data with a disk-full
  // error, while the folder cannot be opened as a file for writing.
  const std::vector<Case> cases = {
      {"shot-full.play", "shot-full.play:3", "/dev/full"},
      {"shot-folder.play", "shot-folder.play:2", (dir / "taken.png").string()},
  };
  for (const auto& c : cases) {
    auto r = RunGame("--headless --assets " + kFixtures + "/cli --scene Start --save-dir " + dir.string() +
                     " --script " + kFixtures + "/cli/" + c.script + " --screenshots " + dir.string());
    EXPECT_EQ(r.code, 1) << c.script << "\n" << r.output;
    EXPECT_NE(r.output.find(c.line + ": expected a screenshot written to " + c.file + ", got an error"),
              std::string::npos)
        << c.script << "\n"
        << r.output;
    // The underlying cause must be printed too, beside the expectation that failed.
    EXPECT_NE(r.output.find("cannot save the screenshot " + c.file + ": "), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("expected no active"), std::string::npos) << "a later line reported first\n" << r.output;
  }
}

TEST(Cli, BadInputIsAOneLineErrorAndANonZeroExit) {
  const auto dir = FreshDir("bad");
  struct Case {
    std::string args, message;
  };
  // Each message is a fragment that must occur somewhere in the output. Numbers are refused by
  // range and quoted as typed: 36000000 is a valid number but exceeds 3600 seconds, and 1e300
  // would not fit an integer, so it has to be checked before any conversion. /dev/zero never ends
  // and has no line break, so without the limit of 65536 characters reading its first line would
  // not finish. The script tap-until-missing.play appears twice, once where the object survives
  // its 3 taps and once where input never opens.
  const std::vector<Case> cases = {
      {"--headless --assets " + kFixtures + "/cli --scene Nowhere --script " + kFixtures + "/cli/ok.play",
       "scene \"Nowhere\" not found"},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script /nonexistent.play",
       "cannot read the play script"},
      {"--headless --assets " + kFixtures + "/broken --scene Syntax --script " + kFixtures + "/cli/ok.play",
       "scenes/Syntax.json: parse error"},
      {"--headless --scene Start", "--headless needs --script"},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli/unknown-command.play",
       "unknown-command.play:2: unknown command \"fly\""},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli/missing-name.play",
       "missing-name.play:2: expected an active object \"Saucer\", got none"},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli/tap-until-missing.play",
       "tap-until-missing.play:2: expected \"Cup\" gone after 3 taps, got still there"},
      {"--headless --assets " + kFixtures + "/cli --scene NoInput --script " + kFixtures +
           "/cli/tap-until-missing.play",
       "tap-until-missing.play:2: expected input open to tap \"Cup\" within 30 s, got still closed"},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli/bad-number.play",
       "bad-number.play:1: expected seconds, got \"soon\""},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli/long-wait.play",
       "long-wait.play:2: expected seconds from 0 to 3600, got \"36000000\""},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli/huge-count.play",
       "huge-count.play:1: expected a count from 0 to 10000, got \"1e300\""},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli/far-tap.play",
       "far-tap.play:1: expected a pixel x from -100000 to 100000, got \"1e300\""},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script " + kFixtures + "/cli",
       "cli: is a folder, not a play script"},
      {"--headless --assets " + kFixtures + "/cli --scene Start --script /dev/zero",
       "/dev/zero:1: a line longer than 65536 characters"},
      {"--window 12 --headless --assets " + kFixtures + "/cli --script " + kFixtures + "/cli/ok.play",
       "--window takes WxH"},
  };
  for (const auto& c : cases) {
    auto r = RunGame(c.args + " --save-dir " + dir.string());
    // Any non-zero code is accepted here; the message tells the cases apart.
    EXPECT_NE(r.code, 0) << c.args;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
  }
}
