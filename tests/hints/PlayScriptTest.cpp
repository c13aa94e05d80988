// The fixture's play script, run in-process by the play-script runner.
#include <gtest/gtest.h>

#include <fstream>

#include "ads/RegisterAds.h"
#include "hints/HintWorld.h"
#include "platform/app/Application.h"
#include "platform/script/ScriptCommands.h"
#include "platform/headless/ScriptRunner.h"

namespace Brennik::Scripts::Hint::Testing {
namespace {

// Members are destroyed in reverse order, so the runner goes before the commands and the world it
// was built on. Keep it declared last.
struct ScriptRun {
  HintWorld w;
  Platform::ScriptCommands commands;
  std::unique_ptr<Platform::ScriptRunner> runner;

  ScriptRun() {
    Platform::RegisterPlatformScriptCommands(commands);
    RegisterAdsScriptCommands(commands);
    w.h.LoadScene("HintGame");
    runner = std::make_unique<Platform::ScriptRunner>(w.h.app(), commands, w.h.dataPath());
  }
  // The failure message of a line, or "" when it ran.
  std::string Line(const std::string& line) {
    // Only a ScriptFailure becomes text. Any other exception leaves this method and fails the test
    // instead of passing for a script message.
    try {
      runner->RunLine(line);
      return "";
    } catch (const Platform::ScriptFailure& e) {
      return e.what();
    }
  }
};

TEST(PlayScript, RewardedHintAndFailurePathsPlayThrough) {
  ScriptRun run;
  EXPECT_EQ(run.runner->Run(MOOCAFE_FIXTURES_DIR "/hints/play.txt"), 0);
}

TEST(PlayScript, AdCommandsCheckTheirWordsAndNeedAnAdvertOnScreen) {
  ScriptRun run;
  // No advert is up after these frames. The unknown word in "ad skip" is still what gets reported,
  // so words are checked before the need for an advert.
  run.runner->Frames(3);
  EXPECT_NE(run.Line("ad watch").find("expected a full-screen advert on screen, got none"), std::string::npos);
  EXPECT_NE(run.Line("ad close").find("got none"), std::string::npos);
  EXPECT_NE(run.Line("ad skip").find("expected watch or close"), std::string::npos);
  EXPECT_NE(run.Line("network maybe").find("expected on or off"), std::string::npos);
  EXPECT_NE(run.Line("ads sometimes").find("expected fill or fail"), std::string::npos);

  // Each switch is turned off and on again, so the second check shows that the command really sets
  // the value and does not just find the default.
  EXPECT_EQ(run.Line("ads fail"), "");
  EXPECT_FALSE(run.w.sim().fill());
  EXPECT_EQ(run.Line("ads fill"), "");
  EXPECT_TRUE(run.w.sim().fill());
  EXPECT_EQ(run.Line("network off"), "");
  EXPECT_EQ(run.w.h.world().Service<Platform::AppContext>().internetReachability,
            Platform::NetworkReachability::NotReachable);
  EXPECT_EQ(run.Line("network on"), "");
  EXPECT_NE(run.w.h.world().Service<Platform::AppContext>().internetReachability,
            Platform::NetworkReachability::NotReachable);
}

TEST(PlayScript, AdCloseEndsTheVideoWithoutTheHint) {
  ScriptRun run;
  // The lines build on one another: "ad close" fails unless the tap has brought up a video, and
  // the short wait before it gives the video time to appear. The wait after it would let a wrongly
  // given reward open the hint before the last three lines look for one.
  for (const char* line :
       {"wait 0.1", "wait-input", "tap OpenHintMenu", "wait-input", "tap HintButton", "wait 0.1", "ad close", "wait 1",
        "expect-missing Hint_Get_Milk", "expect-no-log Finish reward ad", "expect-active HintButton/AdIcon true"})
    EXPECT_EQ(run.Line(line), "") << line;
}

}  // namespace
}  // namespace Brennik::Scripts::Hint::Testing
