#pragma once
#include "platform/core/Component.h"

namespace Brennik::Scripts::Ads {

// Shows the loaded interstitial whenever the app comes back from the background, except on the
// return from a full-screen advert.
class InterstitialAdController : public Platform::Component {
 public:
  void OnApplicationPause(bool pauseStatus) override;
};

}  // namespace Brennik::Scripts::Ads
