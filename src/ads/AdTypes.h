#pragma once
#include <span>

#include "platform/core/Enum.h"

namespace Brennik::Scripts::Ads {

enum class BannerPos { Top = 0, Bottom = 1 };
inline constexpr Platform::EnumEntry<BannerPos> kBannerPosMembers[] = {{BannerPos::Top, "Top"},
                                                                       {BannerPos::Bottom, "Bottom"}};
constexpr std::span<const Platform::EnumEntry<BannerPos>> EnumMembers(BannerPos) { return kBannerPosMembers; }

// What a rewarded video is watched for; handed in with the show request and back with the reward.
enum class RewardTargetType { WatchHint = 0, WatchAnswer = 1, ReleaseOmake = 2 };
inline constexpr Platform::EnumEntry<RewardTargetType> kRewardTargetTypeMembers[] = {
    {RewardTargetType::WatchHint, "WatchHint"},
    {RewardTargetType::WatchAnswer, "WatchAnswer"},
    {RewardTargetType::ReleaseOmake, "ReleaseOmake"}};
constexpr std::span<const Platform::EnumEntry<RewardTargetType>> EnumMembers(RewardTargetType) {
  return kRewardTargetTypeMembers;
}

}  // namespace Brennik::Scripts::Ads
