// Plays the game-core fixture's play script on the harness, with the game-core components and
// the state commands, as the game binary would.
#include <gtest/gtest.h>

#include "audio/RegisterAudio.h"
#include "platform/app/Application.h"
#include "platform/data/Check.h"
#include "platform/headless/ScriptRunner.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Scripts {
namespace {

using Brennik::Testing::Harness;

// Shared by both tests, so the asset check and the played game know the same component types.
void RegisterGameCore(Platform::ComponentRegistry& r) {
  RegisterStateComponents(r);
  RegisterAudioComponents(r);
  RegisterUiTweenComponents(r);
  RegisterUiButtonsComponents(r);
}

TEST(GameCorePlayScriptTest, EveryFixtureSceneAndTemplateLoads) {
  Platform::ComponentRegistry registry;
  // The check needs just a filled registry, with no harness or world.
  Platform::Application::RegisterAll(registry, RegisterGameCore);
  const auto report = Platform::CheckAssets(MOOCAFE_FIXTURES_DIR "/gamecore", registry);
  // The message is built only on failure, so front() is not reached on an empty list.
  EXPECT_TRUE(report.errors.empty()) << report.errors.front();
  // A lower bound lets scenes be added, yet fails if the folder yields too few.
  EXPECT_GE(report.scenes, 8);
}

TEST(GameCorePlayScriptTest, TheFixturePlaysToItsEnd) {
  Harness::Options o;
  o.assets = MOOCAFE_FIXTURES_DIR "/gamecore";
  o.settingsJson = R"({"startScene": "GameCore"})";
  o.registerComponents = RegisterGameCore;
  Harness h(o);
  Platform::ScriptCommands commands;
  Platform::RegisterPlatformScriptCommands(commands);
  RegisterStateScriptCommands(commands);
  // Declared after the harness and the commands it is given, so it is destroyed before them.
  Platform::ScriptRunner runner(h.app(), commands, {});
  h.LoadScene("GameCore");
  EXPECT_EQ(runner.Run(MOOCAFE_FIXTURES_DIR "/gamecore/play.txt"), 0);
}

}  // namespace
}  // namespace Brennik::Scripts
