#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/ads/MobileAds.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Disposable.h"
#include "platform/core/Ref.h"

namespace Brennik::Platform {
class World;
class GameObject;
}  // namespace Brennik::Platform

namespace Brennik::Platform::Rx {
class MainThreadQueue;
}

namespace Brennik::Platform::Ads {

struct AdNetworkGuard;

// The advertising SDK of a world: a world service the game reaches with
// `world.Service<Ads::AdNetwork>().Sdk()`. Behind it is a SimulatedAdNetwork (the app may hand in
// its own with Use before the game first asks, so one network outlives restarts); the service is
// its main-thread side: the executor, reachability from AppContext, and the overlay and banner
// strips drawn as ordinary canvas objects above everything the game draws.
//
// Settings read when the service is created: "ads.simulatedDelaySeconds" (default 0.5 in a
// window, 0 headless), "ads.simulatedFill" (true), "ads.simulatedCountdownSeconds" (5),
// "ads.simulatedPausesApp" (true: a full-screen advert sends the app to the background while up).
class AdNetwork : public AdPresenter, public MobileAds {
 public:
  static constexpr int kOverlaySortingOrder = 30000;
  static constexpr int kBannerSortingOrder = 29000;

  explicit AdNetwork(World& world);
  ~AdNetwork() override;

  // Replaces the simulated network (null: a fresh one).
  void Use(std::shared_ptr<SimulatedAdNetwork> network);
  SimulatedAdNetwork& simulated() { return *network_; }
  MobileAds& Sdk() { return *this; }

  // The play script's `ad watch` (earned, then closed) and `ad close` (closed early). False when
  // no full-screen advert is shown.
  bool Watch();
  bool CloseShown();
  bool IsShowing() const;
  // The countdown of the shown advert, seconds left (0 when none).
  int countdown() const { return countdown_; }
  // Whether the countdown's end earns the reward by itself (in a window; headless the script says).
  void SetAutoEarn(bool value) { autoEarn_ = value; }
  // Whether a full-screen advert sends the app to the background while it is up, as on a phone.
  void SetPausesApp(bool value) { pausesApp_ = value; }

  // MobileAds
  void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
  void ExecuteInUpdate(std::function<void()> action) override;
  AdSize AnchoredAdaptiveBannerSize(int width) const override;
  int FullWidth() const override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

  // AdPresenter
  void PresentFullScreen(std::shared_ptr<FullScreenSession> session) override;
  void ShowBanner(const void* banner, AdPosition position, AdSize size, const std::string& adUnitId) override;
  void HideBanner(const void* banner) override;
  void RemoveBanner(const void* banner) override;

 private:
  void BuildOverlay();
  void EndOverlay();
  void SendToBackground();

  World& world_;
  std::shared_ptr<AdNetworkGuard> guard_;
  // Taken on the main thread: the executor posts to it from any thread.
  Rx::MainThreadQueue* queue_;
  std::shared_ptr<SimulatedAdNetwork> network_;
  std::shared_ptr<FullScreenSession> session_;
  Ref<GameObject> overlay_;
  std::map<const void*, Ref<GameObject>> banners_;
  int countdown_ = 0;
  int countdownSeconds_ = 5;
  bool autoEarn_ = false;
  bool pausesApp_ = true;
  bool appPaused_ = false;
  Disposable pauseStep_;
};

}  // namespace Brennik::Platform::Ads
