#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/SdkEvent.h"

namespace Brennik::Platform::Ads {

// What the game needs of a mobile advertising SDK. Events may be raised on a worker thread: a
// handler should only write flags and log, and move the rest to the main loop (ExecuteInUpdate
// or the main-thread queue). The game owns the ad objects it creates; Destroy() ends their events.

class BannerView {
 public:
  virtual ~BannerView() = default;
  SdkEvent<> OnAdLoaded;
  SdkEvent<const AdError&> OnAdFailedToLoad;

  virtual void LoadAd(const AdRequest& request) = 0;
  // Main thread only.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual AdPosition position() const = 0;
  virtual AdSize size() const = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  SdkEvent<> OnAdLoaded;
  SdkEvent<const AdError&> OnAdFailedToLoad;
  SdkEvent<> OnAdOpening;
  SdkEvent<const AdError&> OnAdFailedToShow;
  SdkEvent<> OnAdClosed;

  virtual void LoadAd(const AdRequest& request) = 0;
  // Loaded and not yet shown: an advert is shown at most once.
  virtual bool IsLoaded() const = 0;
  // Main thread only.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  SdkEvent<> OnAdLoaded;
  SdkEvent<const AdError&> OnAdFailedToLoad;
  SdkEvent<> OnAdOpening;
  SdkEvent<const AdError&> OnAdFailedToShow;
  SdkEvent<const Reward&> OnUserEarnedReward;
  SdkEvent<> OnAdClosed;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Main thread only. Showing an advert that is not loaded (or was shown) raises OnAdFailedToShow.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

// The SDK's entry point. Main thread only, except that completions and ad events may come on
// another thread.
class MobileAds {
 public:
  virtual ~MobileAds() = default;
  virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
  // Runs the action on the main thread during the next frame; callable from any thread.
  virtual void ExecuteInUpdate(std::function<void()> action) = 0;
  // The anchored adaptive banner size for the current orientation at `width` pixels.
  virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
  virtual int FullWidth() const = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace Brennik::Platform::Ads
