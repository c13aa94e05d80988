/*
 * Taps objects built on the spot and checks the feedback they give: a knock and a shake when the
 * tap is refused, a punch in size when a tile is tapped. Bench supplies the parts, with Make for a
 * tappable object, Lock for its condition and Shake for the refusal feedback. Each test steps a
 * frame after assembling them and before it taps or looks at the log. Movement is sampled a few
 * frames after a tap, and rest after a full second, so the timings of the effects must stay within
 * those bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/ObjectBase.h"
#include "rooms/RefusedTouchShake.h"
#include "rooms/RoomsHarness.h"
#include "rooms/TapPunch.h"

namespace Brennik::Scripts::Testing {
namespace {
using Brennik::Testing::Harness;
using Room::ObjectBase;
using State::StateName;

constexpr const char* kKnock = "audio/se/push.wav";

// A tappable object at the centre of the view, as a room would hold it.
class Bench {
 public:
  Bench() {
    h.LoadScene("Base");
    h.Step(1);
  }
  // The object sits at y 1 rather than at the origin, so a shake that ended at zero instead of at
  // the starting place would show in y. The box gets its size by hand, with hasSize set alongside
  // it.
  Platform::GameObject& Make(const std::string& name) {
    auto* o = h.world().Spawn(name);
    o->transform()->localPosition = {0, 1, 0};
    o->AddComponent<Platform::SpriteRenderer>()->sprite = Assets().LoadSprite("sprites/rooms/tile.svg");
    auto* box = o->AddComponent<Platform::BoxCollider2D>();
    box->size = {1, 1};
    box->hasSize = true;
    return *o;
  }
  // Locked unless `open`: the object wants the milk's state to be 1.
  ObjectBase& Lock(Platform::GameObject& o, bool open = false) {
    auto* object = o.AddComponent<ObjectBase>();
    object->needStateForTouch = true;
    object->checkStateSetListForTouch = {{{StateName::doUseMilk, 1}}};
    if (open) States()[StateName::doUseMilk] = 1;
    return *object;
  }
  // Returns the component so that a test can still set _target before the first step.
  Room::RefusedTouchShake& Shake(Platform::GameObject& o) {
    auto* shake = o.AddComponent<Room::RefusedTouchShake>();
    shake->_refusedClip = Assets().LoadClip(kKnock);
    return *shake;
  }
  Platform::Assets& Assets() { return h.world().Service<Platform::Assets>(); }

  Harness h{RoomsOptions()};
};

class TapFeedbackTest : public ::testing::Test, public Bench {};

TEST_F(TapFeedbackTest, ARefusedTapKnocksAndShakesAndTheObjectComesBackToItsPlace) {
  auto& door = Make("Door");
  Lock(door);
  Shake(door);
  h.Step(1);
  ASSERT_TRUE(h.Tap("Door"));
  EXPECT_EQ(h.audio().PlayCount(kKnock), 1);
  EXPECT_TRUE(h.log().Contains("Invalid"));
  h.Step(3);
  EXPECT_NE(door.transform()->localPosition.x, 0.f) << "no shake to see";
  // Taps while it shakes start it again from its place: it never drifts away.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(h.Tap("Door"));
    h.Step(2);
  }
  EXPECT_EQ(h.audio().PlayCount(kKnock), 6);
  h.Wait(1);
  EXPECT_FLOAT_EQ(door.transform()->localPosition.x, 0.f);
  EXPECT_FLOAT_EQ(door.transform()->localPosition.y, 1.f);
}

TEST_F(TapFeedbackTest, ATapThatCountsNeitherKnocksNorShakes) {
  auto& door = Make("Door");
  Lock(door, /*open=*/true);
  Shake(door);
  h.Step(1);
  ASSERT_TRUE(h.Tap("Door"));
  h.Step(3);
  EXPECT_EQ(h.audio().PlayCount(kKnock), 0);
  EXPECT_FLOAT_EQ(door.transform()->localPosition.x, 0.f);
}

// The slot is a root object, not a child of the machine, so its own x stays 0 while the machine
// moves. The machine rests at x 2, which is therefore the value to differ from during the shake
// and to return to after it.
TEST_F(TapFeedbackTest, ATapAreaShakesThePictureItBelongsTo) {
  auto* machine = h.world().Spawn("Machine");
  machine->transform()->localPosition = {2, 0, 0};
  auto& slot = Make("CoinSlot");
  Lock(slot);
  Shake(slot)._target = machine->transform();
  h.Step(1);
  ASSERT_TRUE(h.Tap("CoinSlot"));
  h.Step(3);
  EXPECT_NE(machine->transform()->localPosition.x, 2.f);
  EXPECT_FLOAT_EQ(slot.transform()->localPosition.x, 0.f);
  h.Wait(1);
  EXPECT_FLOAT_EQ(machine->transform()->localPosition.x, 2.f);
}

// No Lock here, so the object has no ObjectBase. The error is expected after one step, without a
// tap.
TEST_F(TapFeedbackTest, AShakeWithoutARoomObjectIsAnErrorThatNamesTheObject) {
  auto& lonely = Make("Lonely");
  Shake(lonely);
  h.Step(1);
  EXPECT_TRUE(h.log().Contains("RefusedTouchShake on \"Lonely\": needs an ObjectBase on the same object"));
}

TEST_F(TapFeedbackTest, ATappedInputPunchesAndKeepsItsSizeUnderQuickTaps) {
  auto& tile = Make("Tile");
  // Half size instead of 1, so that a punch which came back to a scale of 1 would fail. The six
  // quick taps that follow come one frame apart, and a punch that took the current scale as its
  // base would end at another size.
  tile.transform()->localScale = {0.5f, 0.5f, 1};
  tile.AddComponent<Room::TapPunch>();
  h.Step(1);
  ASSERT_TRUE(h.Tap("Tile"));
  h.Step(2);
  EXPECT_NE(tile.transform()->localScale.x, 0.5f) << "no punch to see";
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(h.Tap("Tile"));
    h.Step(1);
  }
  h.Wait(1);
  EXPECT_FLOAT_EQ(tile.transform()->localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(tile.transform()->localScale.y, 0.5f);
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
