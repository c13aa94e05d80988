/*
 * Checks Evaluate, which maps progress t to an eased value: exact ends for the listed curves,
 * sample points for their shapes, and a throw for an enum value that is no member. The first test
 * walks Members<Ease>(), so a curve added there has its ends tested without an edit here, but its
 * shape needs a row in points.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

using namespace Brennik::Platform;
using namespace Brennik::Platform::Tween;

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const auto& m : Members<Ease>()) {
    // The comparison is exact: a plain 2^(10t - 10) for InExpo would give about 0.001 at 0 and
    // fail.
    EXPECT_EQ(Evaluate(m.value, 0), 0) << m.name;
    EXPECT_EQ(Evaluate(m.value, 1), 1) << m.name;
    // Past the ends (a long frame) it stays at the ends.
    EXPECT_EQ(Evaluate(m.value, 1.5f), 1) << m.name;
    EXPECT_EQ(Evaluate(m.value, -0.5f), 0) << m.name;
  }
}

struct Point {
  Ease ease;
  float t, value;
};

TEST(Ease, CurvesHaveTheirShape) {
  // Values follow from the formulas: InQuad at 0.5 is 0.5 * 0.5 = 0.25, and OutQuad mirrors it as
  // 1 - 0.25 = 0.75.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const auto& p : points) EXPECT_NEAR(Evaluate(p.ease, p.t), p.value, 1e-4) << EnumName(p.ease) << " at " << p.t;
  // The back curves overshoot; the elastic ones swing past their ends.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
}

TEST(Ease, AValueOutsideTheMembersIsRejected) {
  EXPECT_THROW(Evaluate(static_cast<Ease>(99), 0.5f), ArgumentOutOfRange);
}

}  // namespace
