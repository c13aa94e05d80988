/*
 * Checks how a service is looked up. Registered() reports the instance on record, while Instance()
 * falls back to searching the active objects, keeps what it finds, and logs a line and returns
 * null when there is none.
 */
#include <gtest/gtest.h>

#include "state/GameCoreHarness.h"
#include "state/InputManager.h"
#include "state/Singleton.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::State {
namespace {

using Brennik::Testing::Harness;
using Testing::GameCoreOptions;

TEST(SingletonTest, AMissingServiceLogsItsFullTypeNameAtTheLevelOfItsBase) {
  Harness h(GameCoreOptions());
  // Each failed lookup adds one log line, so the order of these two calls decides which index is
  // checked below.
  EXPECT_EQ(InputManager::Instance(), nullptr);
  EXPECT_EQ(StateManager::Instance(), nullptr);
  ASSERT_EQ(h.log().lines().size(), 2u);
  EXPECT_EQ(h.log().lines()[0].level, Platform::LogLevel::Warning);
  EXPECT_EQ(h.log().lines()[0].text, "Brennik::Scripts::State::InputManagerをアタッチしているGameObjectはありません");
  EXPECT_EQ(h.log().lines()[1].level, Platform::LogLevel::Error);
  EXPECT_EQ(h.log().lines()[1].text, "Brennik::Scripts::State::StateManagerをアタッチしているGameObjectはありません");
}

TEST(SingletonTest, InstanceFindsAnUnregisteredServiceAndADestroyedOneCountsAsNone) {
  Harness h(GameCoreOptions());
  // Built inactive, so it never registered itself.
  auto* holder = h.world().CreateGameObject("Gate");
  auto* input = holder->AddComponent<InputManager>();
  holder->SetActive(false);
  h.world().FinishConstruction(holder);
  EXPECT_EQ(InputManager::Instance(), nullptr);  // inactive objects are not searched
  // The lookup above has just logged the missing service. Without this the last log check would
  // pass on that old line.
  h.log().Clear();
  holder->SetActive(true);  // Awake registers it now
  EXPECT_EQ(InputManager::Registered(), input);

  h.world().Destroy(holder);
  // Destroy leaves the object in place until a frame runs, so the lookups must come after this
  // step.
  h.Step();
  EXPECT_EQ(InputManager::Registered(), nullptr);
  EXPECT_EQ(InputManager::Instance(), nullptr);
  EXPECT_TRUE(h.log().Contains("InputManagerをアタッチしているGameObjectはありません"));

  auto* later = h.world().Spawn("Later");
  auto* found = later->AddComponent<StateManager>();  // registers and loads in Awake
  EXPECT_EQ(StateManager::Instance(), found);
}

// A service that never registers itself (as ItemPanelManager): Instance must find it.
class Unregistered : public Singleton<Unregistered> {};

TEST(SingletonTest, InstanceFindsAServiceThatNeverRegisteredAndKeepsIt) {
  Harness h(GameCoreOptions());
  auto* first = h.world().Spawn("First")->AddComponent<Unregistered>();
  // The second instance makes the result a choice: the search has to return the one spawned first.
  h.world().Spawn("Second")->AddComponent<Unregistered>();
  EXPECT_EQ(Unregistered::Registered(), nullptr);
  EXPECT_EQ(Unregistered::Instance(), first);
  EXPECT_EQ(Unregistered::Registered(), first) << "what is found is kept";
  EXPECT_FALSE(h.log().Contains("ありません"));
}

}  // namespace
}  // namespace Brennik::Scripts::State
