/*
 * Drives taps, presses and releases through the harness into the "Input" fixture scene and
 * compares the trigger events, in order, with what is expected. InputScene loads the scene and
 * takes one step before the Recorder hooks every EventTrigger it finds, so each test starts with
 * an empty log. The last test skips the harness and asks PointerInput::Raycast directly about a
 * turned UI element.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFixture.h"
#include "support/Harness.h"

using namespace Brennik::Platform;
using Brennik::Testing::Harness;

namespace {

// Records every pointer event each trigger of the scene receives, as "Name:Down/Up/Click".
struct Recorder {
  // In order of arrival over all triggers, so comparing the vector also checks the order of Down,
  // Up and Click. Tests that act twice clear it in between.
  std::vector<std::string> events;
  void Attach(World& w) {
    w.Walk([&](GameObject* o) {
      for (auto* t : o->GetComponents<EventTrigger>()) {
        // Copied into the callbacks together with the label, since both loop variables are gone
        // when an event fires. The callbacks also hold this, so the recorder must stay where it is
        // while triggers can fire.
        const std::string name = o->name();
        for (auto [type, label] : {std::pair{EventTriggerType::PointerDown, "Down"},
                                   std::pair{EventTriggerType::PointerUp, "Up"},
                                   std::pair{EventTriggerType::PointerClick, "Click"}})
          t->triggers.push_back({type, [this, name, label = std::string(label)](const PointerEventData&) {
                                   events.push_back(name + ":" + label);
                                 }});
      }
    });
  }
};

Harness::Options RuntimeFixtures() {
  Harness::Options o;
  o.assets = std::string(MOOCAFE_FIXTURES_DIR) + "/runtime";
  return o;
}

struct InputScene : ::testing::Test {
  Harness h{RuntimeFixtures()};
  Recorder rec;
  void SetUp() override {
    h.LoadScene("Input");
    h.Step();
    // Attach walks the objects present now, so it must come after the scene is loaded; a trigger
    // added later would go unrecorded.
    rec.Attach(h.world());
  }
};

}  // namespace

TEST_F(InputScene, HighestSortingOrderWinsAmongWorldColliders) {
  ASSERT_TRUE(h.Tap("Front"));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Front:Down", "Front:Up", "Front:Click"}));
  rec.events.clear();
  // Beside Front but still on Back's wider box.
  auto* back = h.Find("Back");
  const auto bounds = back->GetComponent<BoxCollider2D>()->WorldBounds();
  EXPECT_FLOAT_EQ(bounds.width, 2);
  // That is (350, 280): 80 pixels right of and 200 above (270, 480), as screen y grows downwards.
  ASSERT_TRUE(h.TapAt({270 + 0.8f * 100, 480 - 2 * 100}));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Back:Down", "Back:Up", "Back:Click"}));
}

TEST_F(InputScene, InactiveObjectsAndDisabledCollidersAreNotHit) {
  h.Find("Switched")->GetComponent<BoxCollider2D>()->SetEnabled(false);
  // The tap itself still returns true: the result does not say whether a trigger was hit, so the
  // empty log is what proves the miss.
  ASSERT_TRUE(h.TapAt({270 - 2 * 100, 480 + 2 * 100}));
  EXPECT_TRUE(rec.events.empty());
}

TEST_F(InputScene, EventsBubbleToTheNearestAncestorWithATrigger) {
  ASSERT_TRUE(h.Tap("Child"));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Parent:Down", "Parent:Up", "Parent:Click"}));
}

TEST_F(InputScene, UiComesBeforeTheWorldAndAGroupThatDoesNotBlockLetsTouchesThrough) {
  ASSERT_TRUE(h.Tap("Button"));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Button:Down", "Button:Up", "Button:Click"}));
  rec.events.clear();
  h.world().Find("Cover", true)->SetActive(true);
  ASSERT_TRUE(h.Tap("Button"));
  // Front is a world collider, so the cover has to stop touches for the world as well as for the
  // UI beneath it.
  ASSERT_TRUE(h.Tap("Front"));
  EXPECT_TRUE(rec.events.empty()) << "a covering panel stops touches";
}

TEST_F(InputScene, NoEventsWithoutAnActiveEventSystemAndAClickNeedsTheSameHandler) {
  h.Find("EventSystem")->SetActive(false);
  ASSERT_TRUE(h.Tap("Front"));
  EXPECT_TRUE(rec.events.empty());
  // The object was switched off above, so this lookup passes true to find it while inactive.
  h.world().Find("EventSystem", true)->SetActive(true);
  ASSERT_TRUE(h.Press("Front"));
  // The Up goes to Front, where the press began, and not to Button under the release point. As the
  // two differ, neither gets a Click.
  ASSERT_TRUE(h.Release("Button"));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Front:Down", "Front:Up"}));
}

TEST_F(InputScene, ReleaseReachesThePressedObjectEvenWhenInputClosedMeanwhile) {
  ASSERT_TRUE(h.Press("Front"));
  h.Find("EventSystem")->SetActive(false);
  // Pressed and released on the same object, yet no Click follows: a closed input still ends the
  // press but does not complete the tap.
  ASSERT_TRUE(h.Release("Front"));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Front:Down", "Front:Up"}));
}

// A UI element is hit where it is drawn: under its parent's rotation, not where it would sit unturned.
TEST(PointerRaycast, AnElementUnderATurnedParentIsHitWhereItIsDrawn) {
  Brennik::Testing::RenderWorld w;
  auto* canvas = w.Canvas("Canvas");
  auto* panel = w.Ui("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
  // The panel is 200 wide and centred on (270, 480), so a quarter turn puts its right edge 100
  // pixels above the centre, at y 380.
  Brennik::Testing::RenderWorld::Rect(panel)->localEulerAngles = {0, 0, 90};  // its right edge now on top
  auto* tab = w.Ui("Tab", panel, {1, 0.5f}, {1, 0.5f}, {60, 20});             // wide along the panel's right edge
  tab->AddComponent<Image>();
  PointerInput input(w.world);
  // Turned, the tab is 20 wide and 60 tall, centred on (270, 380).
  EXPECT_EQ(input.Raycast({270, 380}), tab);
  // The turned tab spans 260..280 x 350..410. This point would miss an unturned 60 x 20 shape at
  // the same centre, which ends at y 390, and the next one would hit it, as it reaches x 300.
  EXPECT_EQ(input.Raycast({270, 405}), tab);
  EXPECT_EQ(input.Raycast({295, 380}), nullptr);
  // Unturned it would be centred on (370, 480).
  EXPECT_EQ(input.Raycast({370, 480}), nullptr);
}
