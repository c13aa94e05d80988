/*
 * Plays the scene changes between title, main game and clear screen as a player would, and checks
 * the order of their effects. A tapped button brings up a loading cover, the cover survives the
 * scene change, and the new scene hides it before input opens. Alongside this the tests watch the
 * loading flag, the music, the log and the saved progress, including a scene that cannot be read
 * and a button without a cover. Most waits step until a condition holds, with a time limit, and
 * exact times are used only where the timing itself is the rule.
 */
#include <gtest/gtest.h>

#include "FlowHarness.h"
#include "platform/data/Assets.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/save/KeyValueStore.h"
#include "state/StateManager.h"
#include "ui/scenes/StartGameButton.h"

using namespace Brennik;
using namespace Brennik::Testing;
using Platform::GameObject;
using Scripts::State::StateManager;
using Scripts::State::StateName;

namespace {

struct SceneFlow : ::testing::Test {
  Harness h{FlowOptions()};

  void StartAt(const std::string& scene) {
    h.LoadScene(scene);
    h.Step();
  }
  // From the title into the main game, as a player does, until input is open again.
  void EnterMainGame() {
    StartAt("Title");
    ASSERT_TRUE(h.Tap("StartButton"));
    // Both conditions are needed: the scene name changes while the cover still hides and input is
    // still closed.
    ASSERT_TRUE(StepUntil(h, [&] { return SceneName(h) == "MainGame" && h.InputOpen(); }));
  }
};

TEST_F(SceneFlow, TheTitleAtAppStartPlaysItsMusicAndOpensNoCover) {
  StartAt("Title");
  EXPECT_EQ(Plays(h, "audio/bgm/title.wav"), 1);
  EXPECT_EQ(LoadingPanelOf(h), nullptr);
  EXPECT_TRUE(h.InputOpen());
  EXPECT_FALSE(IsLoadingScene());
}

TEST_F(SceneFlow, StartButtonLoadsTheMainGameBehindTheCoverWhichTheNewSceneTakesAway) {
  StartAt("Title");
  ASSERT_TRUE(h.Tap("StartButton"));
  EXPECT_EQ(Plays(h, "audio/se/tap.wav"), 1);
  EXPECT_TRUE(IsLoadingScene());
  EXPECT_FALSE(h.InputOpen());
  GameObject* cover = LoadingPanelOf(h);
  ASSERT_NE(cover, nullptr);
  // The id is kept because the cover is looked up again after the change. Equal ids prove that the
  // same object crossed over and that no second cover took its place.
  const int coverId = cover->GetInstanceID();

  // The scene changes only once the cover has appeared (0.5 s).
  h.Wait(0.4);
  // At 0.4 of the 0.5 seconds the cover is still appearing, so neither the log line nor the change
  // may have happened.
  EXPECT_EQ(SceneName(h), "Title");
  EXPECT_FALSE(h.log().Contains("Change To MainGame Scene"));
  ASSERT_TRUE(StepUntil(
      h, [&] { return SceneName(h) == "MainGame"; }, 1));
  EXPECT_TRUE(h.log().Contains("Change To MainGame Scene"));

  // The same cover crossed the change and is hidden by the main game, which then opens input.
  cover = LoadingPanelOf(h);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->GetInstanceID(), coverId);
  h.Step();  // the new scene's manager starts
  EXPECT_EQ(Plays(h, "audio/bgm/main.wav"), 1);
  EXPECT_TRUE(IsLoadingScene()) << "still loading while the cover hides";
  h.Wait(0.3);
  EXPECT_TRUE(IsLoadingScene());
  // The flag drops together with the cover, not with the scene change: it is still set 0.3 seconds
  // into the hide and clear once the cover is gone.
  ASSERT_TRUE(StepUntil(
      h, [&] { return LoadingPanelOf(h) == nullptr; }, 1));
  EXPECT_FALSE(IsLoadingScene());
  // Never watched: the tutorial comes up, and input opens once it has appeared.
  EXPECT_NE(h.Find("Tutorial"), nullptr);
  // The loading has ended but input has not opened, because the tutorial is still appearing.
  EXPECT_FALSE(h.InputOpen());
  EXPECT_TRUE(h.WaitInput(1));
}

TEST_F(SceneFlow, TheTutorialIsNotShownOnceWatched) {
  // Stored before the main game is entered, since that scene decides about the tutorial when it
  // takes the cover away.
  h.store().SaveBool("doWatchHowto", true);
  EnterMainGame();
  EXPECT_EQ(h.Find("Tutorial"), nullptr);
}

TEST_F(SceneFlow, TitleButtonSavesTheProgressBeforeTheCoverAndDoesNotSetLoadingScene) {
  h.store().SaveBool("doWatchHowto", true);
  EnterMainGame();
  // Changes the progress in memory only, without a save, so that a later appearance in the store
  // can be credited to the title button.
  StateManager::Instance()->allStates[StateName::doGetMoney] = 1;
  std::string got;
  // The comparison with an empty object serves to fetch the saved text into got; the later calls
  // ignore its result.
  ASSERT_FALSE(Platform::SavedJsonEquals(h.store(), "AllStates", "{}", &got));
  EXPECT_EQ(got.find("\"doGetMoney\":1"), std::string::npos) << "held in memory until the title button";

  ASSERT_TRUE(h.Tap("TitleButton"));
  // Read straight after the tap, with no frame in between, so the save must happen before the
  // cover has done anything.
  Platform::SavedJsonEquals(h.store(), "AllStates", "{}", &got);
  EXPECT_NE(got.find("\"doGetMoney\":1"), std::string::npos);
  EXPECT_NE(LoadingPanelOf(h), nullptr);
  EXPECT_FALSE(IsLoadingScene());
  EXPECT_FALSE(h.InputOpen()) << "the cover's own lock holds while it shows";

  ASSERT_TRUE(StepUntil(h, [&] { return SceneName(h) == "Title"; }));
  EXPECT_TRUE(h.log().Contains("Change To Title Scene"));
  EXPECT_FALSE(IsLoadingScene());
  ASSERT_TRUE(StepUntil(
      h, [&] { return LoadingPanelOf(h) == nullptr; }, 1));
  EXPECT_TRUE(h.WaitInput(1));
  // Once at the start of the app and once on the return.
  EXPECT_EQ(Plays(h, "audio/bgm/title.wav"), 2);
}

TEST_F(SceneFlow, ResetRecreatesProgressAndAsksForTheTutorialButKeepsHintsAndTheBonus) {
  h.store().SaveBool("doWatchHowto", true);
  h.store().SaveBool("IsUnlockedOmake", true);
  // The two lists differ, so a reset that mixed them up would be noticed as well as one that
  // cleared them.
  h.store().SaveIntList("hintReleaseStates", {1, 1, 0});
  h.store().SaveIntList("answerReleaseStates", {1, 0, 0});
  EnterMainGame();
  ASSERT_EQ(h.Find("Tutorial"), nullptr);
  StateManager* before = StateManager::Instance();
  before->allStates[StateName::doGetMoney] = 1;
  // Progress and item flags are written to the store too, so the reset has to replace the saved
  // data and not just the values in memory.
  before->SaveStates();
  before->itemFirstGetStates.at(Scripts::State::ItemName::Money) = true;
  before->SaveItemFirstGetStates();
  // The id is taken now because the reset replaces the manager, and the old pointer must not be
  // used after that.
  const int beforeId = before->GetInstanceID();
  // Drops earlier messages, so the initialisation lines found below can only come from the reset.
  h.log().Clear();

  ASSERT_TRUE(h.Tap("ResetButton"));
  EXPECT_FALSE(IsLoadingScene()) << "the reset does not set the flag";
  // The reset reloads at once: in the frame the data is re-created, the new scene is built.
  ASSERT_TRUE(StepUntil(
      h, [&] { return h.log().Contains("データ初期化完了"); }, 2));
  ASSERT_NE(StateManager::Instance(), nullptr);
  // A different id shows that a new manager was built; the old one was not merely cleared.
  EXPECT_NE(StateManager::Instance()->GetInstanceID(), beforeId);
  EXPECT_EQ(StateManager::Instance()->allStates.Get(StateName::doGetMoney), 0);

  EXPECT_FALSE(h.store().LoadBool("doWatchHowto"));
  EXPECT_TRUE(h.store().LoadBool("IsUnlockedOmake"));
  EXPECT_EQ(h.store().LoadIntList("hintReleaseStates"), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(h.store().LoadIntList("answerReleaseStates"), (std::vector<int>{1, 0, 0}));
  std::string got;
  Platform::SavedJsonEquals(h.store(), "AllStates", "{}", &got);
  EXPECT_NE(got.find("\"doGetMoney\":0"), std::string::npos);
  // The item flags are made anew as well.
  EXPECT_TRUE(h.log().Contains("アイテム取得データ初期化完了"));
  Platform::SavedJsonEquals(h.store(), "ItemFirstGetStates", "{}", &got);
  EXPECT_NE(got.find("\"Money\":false"), std::string::npos) << got;
  EXPECT_FALSE(StateManager::Instance()->itemFirstGetStates.at(Scripts::State::ItemName::Money));

  ASSERT_TRUE(StepUntil(
      h, [&] { return LoadingPanelOf(h) == nullptr; }, 2));
  EXPECT_NE(h.Find("Tutorial"), nullptr) << "the reset shows the tutorial again";
}

TEST_F(SceneFlow, StartButtonLoadsInTheBackgroundAFrameAfterItsLog) {
  StartAt("Title");
  ASSERT_TRUE(h.Tap("StartButton"));
  ASSERT_TRUE(StepUntil(
      h, [&] { return h.log().Contains("Change To MainGame Scene"); }, 2));
  // The log line is written while the title is still active; exactly one frame later the main game
  // must be the active scene.
  EXPECT_EQ(SceneName(h), "Title");
  h.Step();
  EXPECT_EQ(SceneName(h), "MainGame");
}

TEST_F(SceneFlow, ExitDoorStopsTheMusicPlaysItsSoundAndLoadsClearASecondAfterTheCover) {
  h.store().SaveBool("doWatchHowto", true);
  EnterMainGame();
  ASSERT_EQ(Plays(h, "audio/se/exit.wav"), 0);
  int musicVoice = 0;
  // Keeps the voice of the latest start of the main music, which is the one that must fall silent.
  for (const auto& p : h.audio().plays())
    if (p.clip == "audio/bgm/main.wav") musicVoice = p.voice;
  // Without this check the later test for silence would also pass if the music had never been
  // playing.
  ASSERT_TRUE(h.audio().IsPlaying(musicVoice));

  const double tapTime = h.backend().Now();
  // The start button has already made this sound, so the count is compared with its value before
  // the tap rather than with zero.
  const int taps = Plays(h, "audio/se/tap.wav");
  ASSERT_TRUE(h.Tap("ExitDoor"));
  EXPECT_FALSE(h.audio().IsPlaying(musicVoice));
  EXPECT_EQ(Plays(h, "audio/se/exit.wav"), 1);
  EXPECT_EQ(Plays(h, "audio/se/tap.wav"), taps) << "the door is not a button";
  EXPECT_TRUE(IsLoadingScene());

  // 0.5 s of cover, then 1 s of waiting, then the background load.
  h.Wait(1.4);
  // 1.4 seconds is just short of the 1.5 that cover and pause take together.
  EXPECT_EQ(SceneName(h), "MainGame");
  ASSERT_TRUE(StepUntil(
      h, [&] { return SceneName(h) == "Clear"; }, 1));
  h.Step();
  // Measured from the tap to the start of the clear music. The lower bound is 0.5 + 1 seconds, and
  // the upper one leaves 0.1 seconds for the load and the scene's first frame.
  EXPECT_GE(LastPlay(h, "audio/bgm/clear.wav") - tapTime, 1.5);
  EXPECT_LT(LastPlay(h, "audio/bgm/clear.wav") - tapTime, 1.6);
  EXPECT_TRUE(IsLoadingScene());
  ASSERT_TRUE(StepUntil(
      h, [&] { return LoadingPanelOf(h) == nullptr; }, 1));
  h.Step();
  EXPECT_FALSE(IsLoadingScene());
  EXPECT_TRUE(h.InputOpen());
}

TEST_F(SceneFlow, BackToTitleWritesNothingAndLeavesTheFlagAlone) {
  // Starts directly in the clear scene, and this test stores nothing itself, so a key found at the
  // end would have been written on the way back to the title.
  StartAt("Clear");
  ASSERT_TRUE(h.InputOpen());
  ASSERT_TRUE(h.Tap("BackToTitleButton"));
  EXPECT_FALSE(IsLoadingScene());
  ASSERT_TRUE(StepUntil(h, [&] { return SceneName(h) == "Title"; }));
  ASSERT_TRUE(StepUntil(
      h, [&] { return LoadingPanelOf(h) == nullptr; }, 1));
  EXPECT_TRUE(h.WaitInput(1));
  for (const char* key : {"AllStates", "ItemFirstGetStates", "doWatchHowto"})
    EXPECT_FALSE(h.store().HasKey(key)) << key;
}

TEST_F(SceneFlow, AMainGameEnteredWithoutCoverOnlyStartsItsMusic) {
  StartAt("Title");
  // Set by hand so that a scene which cleared the flag would show up; with the flag already clear
  // nothing could be noticed.
  Scripts::State::InputManager::Instance()->SetIsLoadingScene(true);
  h.LoadScene("MainGame");
  h.Wait(1);
  EXPECT_EQ(Plays(h, "audio/bgm/main.wav"), 1);
  EXPECT_TRUE(IsLoadingScene()) << "keeps its value";
  EXPECT_EQ(h.world().Find("Tutorial", true), nullptr) << "no tutorial decision";
}

TEST_F(SceneFlow, ACoverTemplateThatShowsByItselfStillChangesTheScene) {
  StartAt("Title");
  auto* button = h.Find("StartButton")->GetComponent<Scripts::UI::Title::Button::StartGameButton>();
  // The template is swapped on the live button before the tap, so the rest of the flow is the
  // usual one. The game must still be reached with input open.
  button->_loadingCanvasPrefab =
      h.world().Service<Platform::Assets>().LoadTemplate("templates/LoadingCanvasAutoStart.json");
  ASSERT_TRUE(h.Tap("StartButton"));
  ASSERT_TRUE(StepUntil(h, [&] { return SceneName(h) == "MainGame" && h.InputOpen(); }));
}

TEST_F(SceneFlow, ASceneThatCannotBeReadTakesTheCoverAwayAndOpensInput) {
  StartAt("Title");
  // Installed after the title has loaded, so only the next change fails. The return type has to be
  // spelled out because the body has no return statement to deduce it from.
  h.world().SetSceneResolver([](const std::string& name) -> Platform::SceneBuilder {
    throw std::runtime_error("scenes/" + name + ".json: not valid JSON at line 1");
  });
  ASSERT_TRUE(h.Tap("StartButton"));
  ASSERT_TRUE(StepUntil(
      h, [&] { return h.log().Contains("scenes/MainGame.json: not valid JSON"); }, 2));
  // Everything the tap had set up is undone: the flag is cleared, the cover is gone, input opens
  // and the title stays active.
  EXPECT_FALSE(IsLoadingScene());
  EXPECT_TRUE(h.WaitInput(1));
  EXPECT_EQ(LoadingPanelOf(h), nullptr);
  EXPECT_EQ(h.world().Find("LoadingCanvas", true), nullptr);
  EXPECT_EQ(SceneName(h), "Title");
  // The title still works: the button tries again and gets the same clear error.
  ASSERT_TRUE(h.Tap("StartButton"));
  // The flag being set again shows that the second tap was accepted and began a new attempt.
  EXPECT_TRUE(IsLoadingScene());
}

TEST_F(SceneFlow, AStartButtonWithoutCoverFailsClearlyAndLeavesInputOpen) {
  StartAt("Title");
  auto* button = h.Find("StartButton")->GetComponent<Scripts::UI::Title::Button::StartGameButton>();
  button->_loadingCanvasPrefab = nullptr;
  ASSERT_TRUE(h.Tap("StartButton"));
  // Checked before any frame runs: the failure is reported within the tap, and the flag must not
  // be left set.
  EXPECT_TRUE(h.log().Contains("_loadingCanvasPrefab is not set"));
  EXPECT_FALSE(IsLoadingScene());
  h.Step();
  EXPECT_TRUE(h.InputOpen());
  EXPECT_EQ(SceneName(h), "Title");
}

}  // namespace
