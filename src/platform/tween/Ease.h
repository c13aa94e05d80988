/*
 * Defines the easing curves and loop styles that tweens and sequences are set up with, along with
 * tables that pair their values with names. EnumMembers hands out the right table according to the
 * enum type it is given. Evaluate is the one piece with logic behind it, and tweens call it to
 * bend their progress.
 */
#pragma once
#include <span>

#include "platform/core/Enum.h"

namespace Brennik::Platform::Tween {

// In curves start slowly, Out curves end slowly and InOut curves do both: at 0.5, InQuad gives
// 0.25 and OutQuad 0.75. A new enumerator needs a case in Evaluate and a row in kEaseMembers, or
// evaluating it between the ends throws and the table lacks its name.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce
};
// Kept by hand beside the enum; nothing here checks that the two agree.
inline constexpr EnumEntry<Ease> kEaseMembers[] = {{Ease::Linear, "Linear"},
                                                   {Ease::InSine, "InSine"},
                                                   {Ease::OutSine, "OutSine"},
                                                   {Ease::InOutSine, "InOutSine"},
                                                   {Ease::InQuad, "InQuad"},
                                                   {Ease::OutQuad, "OutQuad"},
                                                   {Ease::InOutQuad, "InOutQuad"},
                                                   {Ease::InCubic, "InCubic"},
                                                   {Ease::OutCubic, "OutCubic"},
                                                   {Ease::InOutCubic, "InOutCubic"},
                                                   {Ease::InQuart, "InQuart"},
                                                   {Ease::OutQuart, "OutQuart"},
                                                   {Ease::InOutQuart, "InOutQuart"},
                                                   {Ease::InQuint, "InQuint"},
                                                   {Ease::OutQuint, "OutQuint"},
                                                   {Ease::InOutQuint, "InOutQuint"},
                                                   {Ease::InExpo, "InExpo"},
                                                   {Ease::OutExpo, "OutExpo"},
                                                   {Ease::InOutExpo, "InOutExpo"},
                                                   {Ease::InCirc, "InCirc"},
                                                   {Ease::OutCirc, "OutCirc"},
                                                   {Ease::InOutCirc, "InOutCirc"},
                                                   {Ease::InElastic, "InElastic"},
                                                   {Ease::OutElastic, "OutElastic"},
                                                   {Ease::InOutElastic, "InOutElastic"},
                                                   {Ease::InBack, "InBack"},
                                                   {Ease::OutBack, "OutBack"},
                                                   {Ease::InOutBack, "InOutBack"},
                                                   {Ease::InBounce, "InBounce"},
                                                   {Ease::OutBounce, "OutBounce"},
                                                   {Ease::InOutBounce, "InOutBounce"}};
// The argument's value is ignored; its type alone selects the overload.
constexpr std::span<const EnumEntry<Ease>> EnumMembers(Ease) { return kEaseMembers; }

// The library's default ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a linear fraction t in [0, 1].
float Evaluate(Ease ease, float t);

// Restart writes the start values again before each new loop, and Yoyo plays loops with an odd
// index backwards. Incremental shifts each loop by the whole spans already covered: a tween from 0
// to 10 runs from 20 to 30 in its third loop, index 2.
enum class LoopType { Restart, Yoyo, Incremental };
// Needs a row for each LoopType, as kEaseMembers does for Ease.
inline constexpr EnumEntry<LoopType> kLoopTypeMembers[] = {
    {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};
// Overloads the Ease version above, again chosen by type alone.
constexpr std::span<const EnumEntry<LoopType>> EnumMembers(LoopType) { return kLoopTypeMembers; }

}  // namespace Brennik::Platform::Tween
