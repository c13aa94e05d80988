#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/AdTestControls.h"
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

// What the app tells the ad network of a world: read from the settings by the app, so this layer
// reads no files and knows nothing of the app.
struct AdNetworkOptions {
  double delaySeconds = 0;   // before a load is answered (real time)
  bool fill = true;          // whether loads succeed
  int countdownSeconds = 5;  // of the shown full-screen advert
  bool pausesApp = true;     // a full-screen advert sends the app to the background while up
  bool autoEarn = false;     // the countdown's end earns the reward by itself (in a window)
  // Whether the internet is reachable; asked on the main thread at each load. Null: always.
  std::function<bool()> reachable;
};

// The advertising SDK of a world: a world service the game reaches with
// `world.Service<Ads::AdNetwork>().Sdk()`. The app installs it when it creates the world, on the
// SimulatedAdNetwork that main.cpp (or a test) chose, so one network can outlive restarts; the
// service is its main-thread side: the executor, and the overlay and banner strips drawn as
// ordinary canvas objects above everything the game draws.
class AdNetwork : public AdPresenter, public MobileAds, public AdTestControls {
 public:
  static constexpr int kOverlaySortingOrder = 30000;
  static constexpr int kBannerSortingOrder = 29000;

  // A null network gives a fresh one.
  AdNetwork(World& world, std::shared_ptr<SimulatedAdNetwork> network, AdNetworkOptions options);
  ~AdNetwork() override;

  // Replaces the simulated network (null: a fresh one); the options' delay and fill apply to it.
  void Use(std::shared_ptr<SimulatedAdNetwork> network);
  // Tests only: play-script commands go through AdTestControls.
  SimulatedAdNetwork& simulated() { return *network_; }
  MobileAds& Sdk() { return *this; }
  AdTestControls& TestControls() { return *this; }

  // AdTestControls: the play script's `ads fill|fail`, `ad watch` (earned, then closed) and
  // `ad close` (closed early).
  void SetFill(bool fill) override;
  bool Watch() override;
  bool CloseShown() override;
  bool IsShowing() const override;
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
  AdNetworkOptions options_;
  std::shared_ptr<AdNetworkGuard> guard_;
  // Taken on the main thread: the executor posts to it from any thread.
  Rx::MainThreadQueue* queue_;
  std::shared_ptr<SimulatedAdNetwork> network_;
  std::shared_ptr<FullScreenSession> session_;
  Ref<GameObject> overlay_;
  std::map<const void*, Ref<GameObject>> banners_;
  int countdown_ = 0;
  bool autoEarn_ = false;
  bool pausesApp_ = true;
  bool appPaused_ = false;
  Disposable pauseStep_;
};

}  // namespace Brennik::Platform::Ads
