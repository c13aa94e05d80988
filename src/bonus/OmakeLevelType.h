#pragma once
#include <span>

#include "platform/core/Enum.h"

namespace Brennik::Scripts::UI::Title::Omake {

// The two levels of the bonus spot-the-difference game.
enum class OmakeLevelType { Easy = 0, Difficult = 1 };
inline constexpr Platform::EnumEntry<OmakeLevelType> kOmakeLevelTypeMembers[] = {
    {OmakeLevelType::Easy, "Easy"}, {OmakeLevelType::Difficult, "Difficult"}};
constexpr std::span<const Platform::EnumEntry<OmakeLevelType>> EnumMembers(OmakeLevelType) {
  return kOmakeLevelTypeMembers;
}

}  // namespace Brennik::Scripts::UI::Title::Omake
