#pragma once
#include "ads/AdTypes.h"
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::AdForOmake {

// Offers the video that unlocks the bonus for good. On the reward for the bonus it saves the
// unlock, closes the ad canvas and opens the explanation; a failed or closed video changes nothing.
class WatchAd : public Buttons::ButtonBase {
 public:
  Platform::Template _explainForOmakeCanvasPrefab;
  static void Fields(Platform::FieldList<WatchAd>& f) {
    ButtonBase::Fields(f);
    f.Add("_explainForOmakeCanvasPrefab", &WatchAd::_explainForOmakeCanvasPrefab);
  }

  void Start() override;
  void OnCompWatchAd(Ads::RewardTargetType rewardTargetType);

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::AdForOmake
