#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdTypes.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "platform/rx/Subject.h"
#include "state/Singleton.h"

namespace Brennik::Platform::Rx {
class MainThreadQueue;
}

namespace Brennik::Scripts::Ads {

// The one way into the advertising SDK: banners, the interstitial shown on return from the
// background, and rewarded videos on request with their loading, failure and no-network dialogs.
// Outcomes of rewarded videos are published on three streams, always on the main thread, on the
// frame after the SDK reported them.
//
// Threading: SDK callbacks (any thread) only write the atomic flags below and log; the rest goes
// to the main loop's next frame.
class AdmobManager : public State::Singleton<AdmobManager> {
 public:
  static AdmobManager* Instance() { return State::Singleton<AdmobManager>::Instance(); }

  // A rewarded video that the player was waiting for finally failed to load.
  Platform::Rx::Signal& OnFailToLoadWatchVideoAd() { return failToLoadVideoAdSubject; }
  // The player earned the reward: the target of the latest show request.
  Platform::Rx::Subject<RewardTargetType>& OnCompWatchVideoAd() { return compWatchVideoAdSubject; }
  // A rewarded video was closed.
  Platform::Rx::Signal& OnCloseVideoAd() { return closeVideoAdSubject; }

  // `status`: the platform's tracking-authorisation status, -1 for none.
  void InitMobileAds(int status);
  void ShowBanner(BannerPos bannerPos);
  void BannerViewHide(BannerPos bannerPos);
  void BannerDestory(BannerPos bannerPos);
  // Shows the interstitial if one is loaded, else requests one.
  void InterstitialShow();
  // Shows a rewarded video for `rtt`, loading it first if needed.
  void RewardBasedVideoShow(RewardTargetType rtt);

  // Set when an interstitial or a rewarded video opens (on the SDK's thread); read and cleared by
  // the resume handler.
  std::atomic<bool> isWatchingAd{false};
  // Between a full-screen advert's opening and closed events: a resume meanwhile is a focus
  // change, not the return from the advert.
  bool fullScreenAdOnScreen() const { return isShowingReward || isShowingInterstitial; }

  // Editor fields (settings "ads.<field without underscore>" override them, see Awake).
  bool _isTest = false;
  bool _isLoadErrorTest = false;
  bool _isErrorTest = false;
  bool _doUseTopBanner = false;
  bool _doUseBottomBanner = false;
  bool _doUseInterstitial = false;
  bool _doUseVideo = false;
  Platform::Template _networkErrorCanvasPrefab;
  Platform::Template _adLoadingCanvasPrefab;
  Platform::Template _failedToGetAdCanvasPrefab;
  Platform::Template _attCanvasPrefab;

  static void Fields(Platform::FieldList<AdmobManager>& f) {
    f.Add("_isTest", &AdmobManager::_isTest)
        .Add("_isLoadErrorTest", &AdmobManager::_isLoadErrorTest)
        .Add("_isErrorTest", &AdmobManager::_isErrorTest)
        .Add("_doUseTopBanner", &AdmobManager::_doUseTopBanner)
        .Add("_doUseBottomBanner", &AdmobManager::_doUseBottomBanner)
        .Add("_doUseInterstitial", &AdmobManager::_doUseInterstitial)
        .Add("_doUseVideo", &AdmobManager::_doUseVideo)
        .Add("_networkErrorCanvasPrefab", &AdmobManager::_networkErrorCanvasPrefab)
        .Add("_adLoadingCanvasPrefab", &AdmobManager::_adLoadingCanvasPrefab)
        .Add("_failedToGetAdCanvasPrefab", &AdmobManager::_failedToGetAdCanvasPrefab)
        .Add("_attCanvasPrefab", &AdmobManager::_attCanvasPrefab);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // State of the rewarded flow, for tests and the developer aids.
  int retryCount() const { return retryCountOfRewardLoading; }
  bool isLoadingRewardNow() const { return isLoadingReward; }
  bool isShowRequestPending() const { return doDisplayLoadingRewardedAd; }
  RewardTargetType currentRewardTarget() const { return rewardTargetType; }
  const std::string& currentVideoId() const { return videoId; }
  // The SDK objects held now (null when none).
  Platform::Ads::BannerView* banner(BannerPos pos) const;
  Platform::Ads::InterstitialAd* currentInterstitial() const { return interstitial.get(); }
  Platform::Ads::RewardedAd* currentRewardedAd() const { return rewardedAd.get(); }

  // The ad-unit IDs (production IDs only from settings; test IDs default to the ad network's
  // public sample units).
  std::string _topBannerIdAndroid, _bottomBannerIdAndroid, _interstitialIdAndroid, _videoIdAndroid;
  std::string _topBannerIdIos, _bottomBannerIdIos, _interstitialIdIos, _videoIdIos;
  std::string _bannerIdTestAndroid = "ca-app-pub-3940256099942544/6300978111";
  std::string _interstitialIdTestAndroid = "ca-app-pub-3940256099942544/1033173712";
  std::string _videoIdTestAndroid = "ca-app-pub-3940256099942544/5224354917";

 private:
  // Unit of a request: "error_test", else the test unit, else the production unit.
  std::string ChooseId(const std::string& production, const std::string& test) const;

  void InterstitialDestroy();
  void RequestTopBanner();
  void RequestBottomBanner();
  void RequestBanner(BannerPos pos);
  void RequestInterstitial();
  void RequestRewardBasedVideo();

  void HandleOnTopBannerLoaded();
  void HandleOnBottomBannerLoaded();
  void HandleOnTopBannerFailedToLoad(const Platform::Ads::AdError* error);
  void HandleOnBottomBannerFailedToLoad(const Platform::Ads::AdError* error);
  void HandleOnInterstitialAdLoaded();
  void HandleOnInterstitialAdFailedToLoaded(const Platform::Ads::AdError* error);
  void HandleOnAdOpened();
  void HandleInterstitialClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const Platform::Ads::AdError* error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const Platform::Ads::AdError* error);
  void HandleUserEarnedReward(const Platform::Ads::Reward& reward);
  void HandleRewardedAdClosed();
  void RewardRetryDecision();
  // The ends of a wait behind the loading dialog: the failure dialog, or the wait is over.
  void GiveUpRewardWait();
  void StartRewardWaitLimit();
  void EndRewardWait();

  void DisplayAdLoadingCanvas();
  void DeleteAdLoadingCanvas();
  void DisplayFailedToGetAdCanvas();
  void DeleteFailedToGetAdCanvas();
  void DisplayNetworkErrorCanvas();
  void DeleteNetworkErrorCanvas();

  // Runs on the main loop's next frame; callable from any thread. Dropped once this is gone.
  void OnNextFrame(std::function<void()> action);
  bool InternetReachable() const;
  void ReadSettings();

  Platform::Rx::Signal failToLoadVideoAdSubject;
  Platform::Rx::Subject<RewardTargetType> compWatchVideoAdSubject;
  Platform::Rx::Signal closeVideoAdSubject;
  std::shared_ptr<Platform::Ads::BannerView> topBanner;
  std::shared_ptr<Platform::Ads::BannerView> bottomBanner;
  std::shared_ptr<Platform::Ads::InterstitialAd> interstitial;
  std::shared_ptr<Platform::Ads::RewardedAd> rewardedAd;
  std::string videoId;
  int retryCountOfRewardLoading = 0;
  const int retryMaxCountOfRewardLoading = 2;
  std::atomic<bool> isLoadingInterstitial{false};
  std::atomic<bool> isLoadingReward{false};
  std::atomic<bool> doDisplayLoadingRewardedAd{false};
  RewardTargetType rewardTargetType = RewardTargetType::WatchHint;
  // Between the rewarded video's opening and closed events.
  std::atomic<bool> isShowingReward{false};
  std::atomic<bool> isShowingInterstitial{false};
  // Failed shows of the current wait (main thread), limited as failed loads are.
  int retryCountOfRewardShowing = 0;
  // The retry of a failed preload nobody waits for; a show request takes its place.
  bool preloadRetrying = false;
  Platform::Disposable preloadRetry;
  // Ends a wait that lasts too long.
  Platform::Disposable rewardWaitLimit;
  // Interstitials replaced by a new request while one may still be on screen keep their events
  // until the next close.
  std::vector<std::shared_ptr<Platform::Ads::InterstitialAd>> retiredInterstitials;
  // Taken on the main thread in Awake; SDK callbacks only copy them.
  bool registered = false;
  Platform::Ref<AdmobManager> self;
  Platform::World* world = nullptr;
  Platform::Ads::MobileAds* sdk = nullptr;
  Platform::Rx::MainThreadQueue* queue = nullptr;
};

}  // namespace Brennik::Scripts::Ads
