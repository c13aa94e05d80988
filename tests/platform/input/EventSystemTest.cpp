/*
 * Checks when EventSystem::AnyActive reports input as open for a world. Each case builds a fresh
 * Scene, runs one Frame on it, applies a single change and compares the answer, so no case
 * inherits another's state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/EventSystem.h"

using namespace Brennik::Platform;

namespace {

// One whole frame in order: begin, starts, updates, end. The "destroyed" cases run it after
// Destroy, while "parent to be destroyed" asks without it, so the pending mark alone must close
// input.
void Frame(World& w) {
  w.BeginFrame(1.0f / 60);
  w.RunStarts();
  w.RunUpdates();
  w.EndOfFrame();
}

// Input is open exactly while an enabled EventSystem sits on an active object not waiting for
// destruction: every way of switching one off (and back on) changes the answer at once.
struct Scene {
  // Members are initialised in the order they are declared, so the world must stay first: the
  // three lines below spawn into it.
  World w;
  GameObject* parent = w.Spawn("Input");
  GameObject* object = w.Spawn("EventSystem", parent);
  EventSystem* es = object->AddComponent<EventSystem>();
};

struct Case {
  const char* name;
  std::function<void(Scene&)> change;
  bool open;
};

}  // namespace

TEST(EventSystem, InputIsOpenOnlyWhileAnEnabledOneIsActive) {
  const Case cases[] = {
      {"as made", [](Scene&) {}, true},
      {"component disabled", [](Scene& s) { s.es->SetEnabled(false); }, false},
      {"disabled and enabled again", [](Scene& s) { s.es->SetEnabled(false), s.es->SetEnabled(true); }, true},
      {"object inactive", [](Scene& s) { s.object->SetActive(false); }, false},
      {"parent inactive", [](Scene& s) { s.parent->SetActive(false); }, false},
      {"parent inactive and active again", [](Scene& s) { s.parent->SetActive(false), s.parent->SetActive(true); },
       true},
      {"parent to be destroyed (this frame)", [](Scene& s) { s.w.Destroy(s.parent); }, false},
      {"object destroyed", [](Scene& s) { s.w.Destroy(s.object), Frame(s.w); }, false},
      {"component destroyed", [](Scene& s) { s.w.Destroy(s.es), Frame(s.w); }, false},
      {"a second one, the first disabled",
       [](Scene& s) {
         // No Frame follows, so the newcomer has to count before its first start or update has
         // run.
         s.w.Spawn("Other")->AddComponent<EventSystem>();
         s.es->SetEnabled(false);
       },
       true},
      {"two, both off",
       [](Scene& s) {
         s.w.Spawn("Other")->AddComponent<EventSystem>()->SetEnabled(false);
         s.es->SetEnabled(false);
       },
       false},
  };
  for (const auto& c : cases) {
    Scene s;
    Frame(s.w);
    c.change(s);
    EXPECT_EQ(EventSystem::AnyActive(s.w), c.open) << c.name;
  }
}

TEST(EventSystem, AWorldWithoutOneHasInputClosed) {
  // With no component of the kind at all the answer must be closed, not open by default.
  World w;
  w.Spawn("Empty");
  EXPECT_FALSE(EventSystem::AnyActive(w));
}
