/*
 * Defines enums, a struct and a component that data tests can fill by name. Enums describe
 * themselves through overloads of EnumMembers, the struct and the component through a static
 * Fields that ties a name in data to a member. RegisterFixtureComponents puts the component into a
 * registry under its name; a new member also needs its own line in Fields.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/data/Codec.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace DataFixtures {
using namespace Brennik::Platform;

enum class Mode { First = 1, Second = 2 };
inline constexpr EnumEntry<Mode> kModeMembers[] = {{Mode::First, "First"}, {Mode::Second, "Second"}};
// The unnamed parameter only picks the overload by type; the span points into the inline array,
// which lives for the whole program.
constexpr std::span<const EnumEntry<Mode>> EnumMembers(Mode) { return kModeMembers; }

enum class Family { Move = 2, Rotate = 4, Fade = 16 };
inline constexpr EnumEntry<Family> kFamilyMembers[] = {
    {Family::Move, "Move"}, {Family::Rotate, "Rotate"}, {Family::Fade, "Fade"}};
constexpr std::span<const EnumEntry<Family>> EnumMembers(Family) { return kFamilyMembers; }
constexpr bool EnumIsFlags(Family) { return true; }

struct Step {
  std::string name;
  int value = 0;
  static void Fields(FieldList<Step>& f) { f.Add("name", &Step::name).Add("value", &Step::value); }
};

// A component with one field of each kind editor data uses.
class Holder : public Component {
 public:
  Ref<GameObject> target;
  Ref<SpriteRenderer> other;
  int count = 0;
  Mode mode = Mode::First;
  // Starts at 0, which is no listed member; the values are single bits, so Move with Fade is 2 +
  // 16 = 18.
  Family flags{};
  std::vector<Step> steps;
  OrderedDict<Mode, int> table;
  std::vector<std::vector<Step>> nested;
  Template panel;
  // -1 until Awake runs, then 1 or 0, so a test can tell whether target was already set at that
  // moment.
  int awokeSeeingTarget = -1;

  void Awake() override { awokeSeeingTarget = target ? 1 : 0; }

  static void Fields(FieldList<Holder>& f) {
    f.Add("target", &Holder::target)
        .Add("other", &Holder::other)
        .Add("count", &Holder::count)
        .Add("mode", &Holder::mode)
        .Add("flags", &Holder::flags)
        .Add("steps", &Holder::steps)
        .Add("table", &Holder::table)
        .Add("nested", &Holder::nested)
        .Add("panel", &Holder::panel);
  }
};

inline void RegisterFixtureComponents(ComponentRegistry& r) { r.Add<Holder>("Holder"); }

}  // namespace DataFixtures
