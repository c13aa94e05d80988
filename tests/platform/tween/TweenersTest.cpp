/*
 * Plays tweens on spawned objects and compares transforms and colours with expected values, on the
 * way and at the end. A test sets start values, appends tweens to a sequence and then advances the
 * world in frames of 1/60 s. Values on the way depend on the curve, so they are checked by bounds
 * or with a tolerance. Several runs take more frames than the durations add up to, so rounding in
 * the summed frame times cannot leave a tween unfinished.
 */
#include <algorithm>
#include <string>

#include "TweenFixture.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"

using namespace Brennik::Platform;
using namespace Brennik::Platform::Tween;
using Brennik::Testing::SameAngle;
using Brennik::Testing::TweenTest;

namespace {

using TweenersTest = TweenTest;

// The punch lasts 0.3 s, which is 18 frames. The loop stops after 17, so completion must still be
// pending; two more frames pass the end with one to spare.
TEST_F(TweenersTest, PunchSwingsBothWaysAndEndsAtTheStartScale) {
  auto* button = w.Spawn("button", nullptr, true);
  button->transform()->localScale = {2, 2, 1};
  float minY = 2, maxY = 2;
  int completions = 0;
  NewSequence().Append(DOPunchScale(*button->transform(), {-0.1f, 0.2f, 0}, 0.3f, 12, 1)).OnComplete([&] {
    ++completions;
  });
  for (int i = 0; i < 17; ++i) {
    Frames(1);
    minY = std::min(minY, button->transform()->localScale.y);
    maxY = std::max(maxY, button->transform()->localScale.y);
  }
  EXPECT_EQ(completions, 0);
  // The bounds are half of the 0.2 punch above the start of 2 and a quarter of it below.
  EXPECT_GT(maxY, 2.1f);   // out towards the punch (taller) ...
  EXPECT_LT(minY, 1.95f);  // ... and, with full elasticity, back past the start
  Frames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(button->transform()->localScale, (Vector3{2, 2, 1}));
}

// Complete() comes after 5 of 60 frames, in mid-swing, and must put the scale back instead of
// freezing the current offset.
TEST_F(TweenersTest, PunchCompletedEarlyIsBackAtTheStartScale) {
  auto* button = w.Spawn("button");
  auto s = NewSequence().Append(DOPunchScale(*button->transform(), {0.5f, 0.5f, 0}, 1, 10, 0.5f));
  Frames(5);
  // Shows that the punch had moved the scale; otherwise the last check would also pass for a tween
  // that never ran.
  EXPECT_NE(button->transform()->localScale, Vector3::one());
  s.Complete();
  EXPECT_EQ(button->transform()->localScale, Vector3::one());
}

struct TurnCase {
  // Becomes the gtest parameter name, so it must be unique and hold just letters, digits or
  // underscores.
  const char* name;
  float from, to;
  float middle;  // the angle halfway, the short way round
};
class ShortestRotation : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ShortestRotation, TurnsTheShortWayAndEndsOnTheTarget) {
  const auto& c = GetParam();
  auto* o = w.Spawn("o");
  o->transform()->localEulerAngles = {0, 0, c.from};
  NewSequence().Append(DOLocalRotate(*o->transform(), {0, 0, c.to}, 1).SetEase(Ease::Linear));
  float widest = 0;  // the largest distance from the start seen on the way
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Frame 30 of 60 is the middle in time and, with linear ease, also in angle.
    if (i == 29) {
      EXPECT_TRUE(SameAngle(o->transform()->localEulerAngles.z, c.middle));
    }
    float d = std::fmod(std::fabs(o->transform()->localEulerAngles.z - c.from), 360.0f);
    widest = std::max(widest, std::min(d, 360 - d));
  }
  EXPECT_LE(widest, 180.01f);
  // The end angle is stored as it was given: -89 stays -89 and does not become 271.
  EXPECT_EQ(o->transform()->localEulerAngles.z, c.to);
}

// 0 to 270 is a turn of -90, so halfway is -45, which is 315. 720 counts as 0, so the way to 30
// passes 15. 90 to -89 is a turn of -179, just under the half turn where the direction would be
// ambiguous.
INSTANTIATE_TEST_SUITE_P(Angles, ShortestRotation,
                         ::testing::Values(TurnCase{"UpOverZero", 350, 10, 0}, TurnCase{"DownOverZero", 10, 350, 0},
                                           TurnCase{"BackwardsQuarter", 0, 270, 315},
                                           TurnCase{"FromBeyondAFullTurn", 720, 30, 15},
                                           TurnCase{"NegativeTarget", 90, -89, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The target (10, 5) lies (0, 5) from the parent; turned back by 90 degrees that is (5, 0) in
// local space. The world angle 135 likewise becomes 135 - 90 = 45.
TEST_F(TweenersTest, WorldMoveAndRotateEndAtWorldValuesUnderAMovedRotatedParent) {
  auto* parent = w.Spawn("parent");
  parent->transform()->localPosition = {10, 0, 0};
  parent->transform()->localEulerAngles = {0, 0, 90};
  auto* child = w.Spawn("child", parent);
  NewSequence()
      .Append(DOMove(*child->transform(), {10, 5, 0}, 0.5f))
      .Append(DORotate(*child->transform(), {0, 0, 135}, 0.5f));
  Seconds(1.5);
  const Vector3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 5, 1e-4);
  EXPECT_NEAR(child->transform()->localPosition.x, 5, 1e-4);  // (0, 5) relative, turned back by 90
  EXPECT_TRUE(SameAngle(child->transform()->eulerAngles().z, 135));
  EXPECT_TRUE(SameAngle(child->transform()->localEulerAngles.z, 45));
}

TEST_F(TweenersTest, AnchoredPositionAndScaleReachTheirEnds) {
  auto* canvas = w.Spawn("canvas", nullptr, true);
  auto* panel = w.Spawn("panel", canvas, true);
  auto* rect = dynamic_cast<RectTransform*>(panel->transform());
  ASSERT_NE(rect, nullptr);
  rect->anchoredPosition = {0, -300};
  NewSequence().Append(DOAnchorPos(*rect, {0, 40}, 0.5f)).Append(DOScale(*rect, {1.5f, 0.5f, 1}, 0.5f));
  // 15 frames, halfway through the first of two tweens that follow each other.
  Seconds(0.25);
  EXPECT_GT(rect->anchoredPosition.y, -300);
  EXPECT_LT(rect->anchoredPosition.y, 40);
  EXPECT_EQ(rect->localScale, Vector3::one());  // the scale waits its turn
  Seconds(1);
  EXPECT_EQ(rect->anchoredPosition, (Vector2{0, 40}));
  EXPECT_EQ(rect->localScale, (Vector3{1.5f, 0.5f, 1}));
}

// Three separate sequences run side by side. The exact colour comparison at the end would catch a
// fade that also wrote red, green or blue.
TEST_F(TweenersTest, FadesChangeOnlyTheAlpha) {
  auto* sprite = w.Spawn("sprite")->AddComponent<SpriteRenderer>();
  sprite->color = {0.2f, 0.4f, 0.6f, 1};
  auto* image = w.Spawn("image", nullptr, true)->AddComponent<Image>();
  image->color = {0.9f, 0.8f, 0.7f, 0};
  auto* group = w.Spawn("group", nullptr, true)->AddComponent<CanvasGroup>();
  group->alpha = 0;
  NewSequence().Append(DOFade(*sprite, 0, 0.5f));
  NewSequence().Append(DOFade(*image, 1, 0.5f));
  NewSequence().Append(DOFade(*group, 0.5f, 0.5f));
  Seconds(0.25);
  EXPECT_GT(sprite->color.a, 0);
  EXPECT_LT(sprite->color.a, 1);
  Seconds(0.5);
  EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, 0}));
  EXPECT_EQ(image->color, (Color{0.9f, 0.8f, 0.7f, 1}));
  EXPECT_EQ(group->alpha, 0.5f);
}

TEST_F(TweenersTest, EachTweenHasItsOwnEaseAndOutQuadByDefault) {
  auto* a = w.Spawn("a");
  auto* b = w.Spawn("b");
  NewSequence().Append(DOLocalMove(*a->transform(), {1, 0, 0}, 1));
  NewSequence().Append(DOLocalMove(*b->transform(), {1, 0, 0}, 1).SetEase(Ease::InQuad));
  Seconds(0.5);
  // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad gives 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(a->transform()->localPosition.x, 0.75f, 0.01);
  EXPECT_NEAR(b->transform()->localPosition.x, 0.25f, 0.01);
}

}  // namespace
