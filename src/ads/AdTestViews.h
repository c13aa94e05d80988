#pragma once
#include "ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::Ads {

// Test views: a tap requests a banner, an interstitial or a rewarded video.
class ViewBannerTest : public Platform::Component {
 public:
  void Start() override;
};

class ViewInterstitialTest : public Platform::Component {
 public:
  void Start() override;
};

class ViewRewardTest : public Platform::Component {
 public:
  // Kept for the editor data; nothing reads them.
  Platform::Template adLoadingPrefab;
  Platform::Template NetworkErrorPrefab;
  RewardTargetType _rewardTargetType = RewardTargetType::WatchHint;

  static void Fields(Platform::FieldList<ViewRewardTest>& f) {
    f.Add("adLoadingPrefab", &ViewRewardTest::adLoadingPrefab)
        .Add("NetworkErrorPrefab", &ViewRewardTest::NetworkErrorPrefab)
        .Add("_rewardTargetType", &ViewRewardTest::_rewardTargetType);
  }

  void Start() override;
};

}  // namespace Brennik::Scripts::Ads
