/*
 * Checks when the input gate is open: its flags and lock ids are combined into one answer, which
 * is applied by switching the event system object on or off. Some tests switch that object by hand
 * first, which reveals whether a call evaluates the gate again or leaves it alone. The rest cover
 * how the gate is created, what it does without an event system, and how a single gate lives on
 * across scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/EventSystem.h"
#include "state/GameCoreHarness.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::State {
namespace {

using Brennik::Testing::Harness;
using Testing::GameCoreOptions;

// The template has to be instantiated before Instance() is asked for. Both pointers refer to
// objects in the harness's world, so they are good only as long as `h` lives.
struct Gate {
  Harness h{GameCoreOptions()};
  InputManager* input = nullptr;
  Platform::GameObject* es = nullptr;
  Gate() {
    h.Instantiate("templates/Gate.json");
    input = InputManager::Instance();
    es = input->_eventSystemObj.Get();
  }
};

// `open` is expected only when the four busy flags are down and `locks` is empty; canMoveRoom has
// no say in it.
struct GateCase {
  const char* what;
  bool animating, loadingScene, loadingRoom, destroyingRoom, canMoveRoom;
  std::vector<int> locks;
  bool open;
};

TEST(InputManagerTest, TheGateFollowsItsFlagsAndLocks) {
  const std::vector<GateCase> cases{
      {"nothing held", false, false, false, false, true, {}, true},
      {"animating", true, false, false, false, true, {}, false},
      {"loading a scene", false, true, false, false, true, {}, false},
      {"loading a room", false, false, true, false, true, {}, false},
      {"destroying a room", false, false, false, true, true, {}, false},
      {"cannot move rooms", false, false, false, false, false, {}, true},
      {"a lock", false, false, false, false, true, {7}, false},
      {"two locks", false, false, false, false, true, {7, 8}, false},
      {"a lock while animating", true, false, false, false, true, {7}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new gate for each case, so no lock or flag carries over.
    Gate g;
    g.input->SetIsAnimating(c.animating);
    g.input->SetIsLoadingScene(c.loadingScene);
    g.input->SetIsLoadingRoom(c.loadingRoom);
    g.input->SetIsDestroyingRoom(c.destroyingRoom);
    for (int id : c.locks) g.input->AddLockID(id);
    g.input->SetCanMoveRoom(c.canMoveRoom);
    EXPECT_EQ(g.input->CanInput(), c.open);
    EXPECT_EQ(g.es->activeSelf(), c.open);
    EXPECT_EQ(g.h.InputOpen(), c.open);
  }
}

TEST(InputManagerTest, LoweringTheOnlyFlagOpensTheGateAgain) {
  Gate g;
  g.input->SetIsAnimating(true);
  EXPECT_FALSE(g.h.InputOpen());
  g.input->SetIsAnimating(false);
  EXPECT_TRUE(g.h.InputOpen());
}

TEST(InputManagerTest, ALockIdIsHeldOnceAndAddingItAgainEvaluatesNothing) {
  Gate g;
  g.input->AddLockID(5);
  g.es->SetActive(true);  // someone else switched it: a repeated add must not evaluate
  g.input->AddLockID(5);
  EXPECT_TRUE(g.es->activeSelf());
  EXPECT_EQ(g.input->lockObjectIDs, std::vector<int>{5});
  // One removal is enough after two adds, since ids are not counted: the list goes from {5} to
  // empty.
  g.input->RemoveLockID(5);
  EXPECT_TRUE(g.input->lockObjectIDs.empty());
  EXPECT_TRUE(g.input->CanInput());
}

// The object is switched off by hand with nothing held. Only a fresh evaluation can turn it on
// again, so removing the unknown id 99 must still run one.
TEST(InputManagerTest, RemovingAnIdNotHeldStillEvaluates) {
  Gate g;
  g.es->SetActive(false);
  g.input->RemoveLockID(99);
  EXPECT_TRUE(g.es->activeSelf());
}

TEST(InputManagerTest, InputComesBackOnlyWhenEveryLockAndFlagIsGone) {
  Gate g;
  g.input->AddLockID(1);
  g.input->AddLockID(2);
  g.input->SetIsLoadingScene(true);
  // After this, lock 2 and the loading flag both hold the gate; lowering the flag leaves lock 2
  // alone to keep it closed.
  g.input->RemoveLockID(1);
  g.input->SetIsLoadingScene(false);
  EXPECT_FALSE(g.input->CanInput());  // lock 2 is still held
  g.input->RemoveLockID(2);
  EXPECT_TRUE(g.input->CanInput());
}

// The event system goes on although lock 3 is held, and the lock stays in the list.
TEST(InputManagerTest, SetCanInputAppliesWithoutEvaluating) {
  Gate g;
  g.input->AddLockID(3);
  g.input->SetCanInput(true);
  EXPECT_TRUE(g.es->activeSelf());
  EXPECT_EQ(g.input->lockObjectIDs, std::vector<int>{3});
}

TEST(InputManagerTest, CreationLeavesTheEventSystemAsTheEditorSetItAndSwitchesMultiTouchOff) {
  Harness h(GameCoreOptions());
  // Built step by step instead of from the template, so that the event system is already off and
  // assigned when FinishConstruction runs.
  auto* root = h.world().CreateGameObject("InputManager");
  auto* es = h.world().CreateGameObject("EventSystem", root);
  es->AddComponent<Platform::EventSystem>();
  es->SetActive(false);
  auto* input = root->AddComponent<InputManager>();
  input->_eventSystemObj = es;
  h.world().FinishConstruction(root);
  EXPECT_FALSE(es->activeSelf());
  EXPECT_FALSE(input->multiTouchEnabled());
  EXPECT_TRUE(root->dontDestroyOnLoad());
  EXPECT_TRUE(h.log().Contains("DontDestroyOnLoad InputManager"));
}

// With no object to switch, the gate still answers CanInput with false and logs the unset field.
TEST(InputManagerTest, AMissingEventSystemIsReportedNotCrashed) {
  Harness h(GameCoreOptions());
  auto* input = h.world().Spawn("Gate")->AddComponent<InputManager>();
  input->SetIsAnimating(true);
  EXPECT_FALSE(input->CanInput());
  EXPECT_TRUE(h.log().Contains("_eventSystemObj is not set"));
}

TEST(InputManagerTest, TheFirstGateSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  Harness h(GameCoreOptions());
  h.LoadScene("GateA");
  auto* first = InputManager::Instance();
  first->AddLockID(4);
  h.LoadScene("GateB");
  // The copy from GateB is gone only after a frame, so the count of one holds from here on. Lock 4
  // shows that the surviving gate kept its state, and the single log line that the copy never
  // marked itself to persist.
  h.Step();
  EXPECT_EQ(InputManager::Instance(), first);
  EXPECT_EQ(h.world().FindAll("InputManager").size(), 1u);
  EXPECT_EQ(h.world().Find("OnlyInA"), nullptr);
  EXPECT_NE(h.world().Find("OnlyInB"), nullptr);
  EXPECT_EQ(first->lockObjectIDs, std::vector<int>{4});
  EXPECT_EQ(h.log().Count("DontDestroyOnLoad"), 1);
}

TEST(InputManagerTest, ACopyOnItsWayOutOpensNoInputWhileTheGateIsClosed) {
  Harness h(GameCoreOptions());
  h.LoadScene("GateA");
  InputManager::Instance()->SetIsLoadingScene(true);
  h.LoadScene("GateB");  // its copy of the gate goes at the end of the next frame
  // Checked both while the copy still exists and after it is gone, because neither its arrival nor
  // its removal may open the input that the first gate holds closed.
  EXPECT_FALSE(h.InputOpen());
  h.Step();
  EXPECT_FALSE(h.InputOpen());
  InputManager::Instance()->SetIsLoadingScene(false);
  EXPECT_TRUE(h.InputOpen());
}

}  // namespace
}  // namespace Brennik::Scripts::State
