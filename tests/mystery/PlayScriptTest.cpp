#include <gtest/gtest.h>

#include "items/RegisterItems.h"
#include "mystery/MysteryHarness.h"
#include "platform/script/ScriptCommands.h"
#include "platform/headless/ScriptRunner.h"
#include "state/RegisterState.h"

namespace Brennik::Scripts::Testing {
namespace {

// The rooms fixture played through from its play script, as `moocafe --headless` would, including
// a restart on the same save store.
TEST(RoomsPlayScriptTest, TheFixturePlaysThroughAndResumes) {
  Brennik::Testing::Harness h{MysteryOptions()};
  h.Restart("Main");
  Platform::ScriptCommands commands;
  Platform::RegisterPlatformScriptCommands(commands);
  RegisterStateScriptCommands(commands);
  RegisterItemsScriptCommands(commands);
  Platform::ScriptRunner runner(h.app(), commands, h.dataPath() / "shots");
  EXPECT_EQ(runner.Run(MOOCAFE_FIXTURES_DIR "/rooms/play.txt"), 0);
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
