#pragma once
#include <span>

#include "platform/core/Enum.h"

namespace Brennik::Scripts::State {

// App-wide flags kept in the save store as booleans, each under its member's name (see SaveAccess.h).
enum class GameStateName {
  doWatchHowto = 0,
  IsUnlockedOmake = 1,
  IsRequestedReview = 2,
};

inline constexpr Platform::EnumEntry<GameStateName> kGameStateNameMembers[] = {
    {GameStateName::doWatchHowto, "doWatchHowto"},
    {GameStateName::IsUnlockedOmake, "IsUnlockedOmake"},
    {GameStateName::IsRequestedReview, "IsRequestedReview"},
};
constexpr std::span<const Platform::EnumEntry<GameStateName>> EnumMembers(GameStateName) {
  return kGameStateNameMembers;
}

}  // namespace Brennik::Scripts::State
