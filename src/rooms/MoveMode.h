/*
 * Defines the move-button choice with a table of value and name pairs.
 */
#pragma once
#include <span>

#include "platform/core/Enum.h"

namespace Brennik::Scripts::Room {

// Which move buttons a room shows.
enum class MoveMode { LeftAndRight = 0, Back = 1 };
inline constexpr Platform::EnumEntry<MoveMode> kMoveModeMembers[] = {{MoveMode::LeftAndRight, "LeftAndRight"},
                                                                     {MoveMode::Back, "Back"}};
// The unnamed argument only selects this overload by its type; its value is ignored.
constexpr std::span<const Platform::EnumEntry<MoveMode>> EnumMembers(MoveMode) { return kMoveModeMembers; }

}  // namespace Brennik::Scripts::Room
