#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ads/MobileAds.h"

namespace Brennik::Platform::Ads {

// A full-screen advert on screen. The presenter ends it with Earn (rewarded adverts only: the
// player watched to the end) and Close; each takes effect once, Earn only before Close.
class FullScreenSession {
 public:
  virtual ~FullScreenSession() = default;
  virtual bool rewarded() const = 0;
  virtual const std::string& adUnitId() const = 0;
  virtual void Earn() = 0;
  virtual void Close() = 0;
  virtual bool closed() const = 0;
};

// Draws what the network shows: the full-screen overlay and the banner strips. Main thread.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void PresentFullScreen(std::shared_ptr<FullScreenSession> session) = 0;
  // A banner strip at the top or bottom: shown, hidden, or removed for good.
  virtual void ShowBanner(const void* banner, AdPosition position, AdSize size, const std::string& adUnitId) = 0;
  virtual void HideBanner(const void* banner) = 0;
  virtual void RemoveBanner(const void* banner) = 0;
};

// The ad network behind the SDK interface on desktop and in tests. It answers every load on its
// own worker thread after `delay` seconds of real time, filling or failing as told (the unit
// "error_test" always fails, and so does every load while the network is unreachable). With a
// delay of 0 a load waits for its answer, so runs on the manual clock are reproducible while the
// events still come from the worker thread. Show events (opening, reward, closed, failed to show)
// are always answered at once. Hold it in a std::shared_ptr (std::make_shared): its adverts refer
// to it weakly. In the browser there is no worker: answers come on the main loop, after the same
// delay, from a timer of the page.
class SimulatedAdNetwork : public std::enable_shared_from_this<SimulatedAdNetwork> {
 public:
  static constexpr const char* kErrorTestUnit = "error_test";
  static constexpr const char* kAdapterName = "SimulatedAdNetwork";

  SimulatedAdNetwork();
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  // Seconds before a load is answered; 0 answers before LoadAd returns (still on the worker).
  void SetDelay(double seconds) { delayMs_ = static_cast<long>(seconds * 1000); }
  double delay() const { return delayMs_ / 1000.0; }
  // Whether loads succeed from now on.
  void SetFill(bool fill) { fill_ = fill; }
  bool fill() const { return fill_; }
  // Whether showing fails (as when the app is not in the foreground) from now on.
  void SetFailShows(bool fail) { failShows_ = fail; }
  bool failShows() const { return failShows_; }
  // While held, answers wait (and LoadAd returns at once) until ReleaseHeld: a load in flight,
  // for tests.
  void Hold();
  void ReleaseHeld();
  // Asked on the main thread at each load.
  void SetReachability(std::function<bool()> reachable);
  // Where full-screen adverts and banners are drawn; null for none (a shown advert then stays
  // open until Close is called on its session by code).
  void SetPresenter(AdPresenter* presenter);

  // The SDK's operations (the executor is the world's, see AdNetwork).
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId);
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId);

  // The session on screen, or null.
  std::shared_ptr<FullScreenSession> current() const;
  // Loads answered so far (tests).
  int loadCount() const { return loads_; }
  // Waits until every job posted so far has run.
  void WaitIdle();

  // Runs `job` on the worker after `delaySeconds` (0: at once, and waits for it). Internal to the
  // simulated ad objects.
  void Post(double delaySeconds, std::function<void()> job);
  bool Reachable() const;
  AdPresenter* presenter() const { return presenter_; }
  void SetCurrent(std::shared_ptr<FullScreenSession> session);
  void CountLoad() { ++loads_; }

 private:
  struct Job {
    std::chrono::steady_clock::time_point due;
    long order;
    std::function<void()> run;
    std::shared_ptr<bool> done;
  };
  void WorkerLoop();
#ifdef __EMSCRIPTEN__
  // The browser has no worker: due jobs run on the main loop, from a timer of the page.
  void RunDue();
  void Schedule(double delaySeconds);
#endif

  std::atomic<long> delayMs_{0};
  std::atomic<bool> fill_{true};
  std::atomic<bool> failShows_{false};
  bool held_ = false;
  std::atomic<int> loads_{0};
  std::function<bool()> reachable_;
  AdPresenter* presenter_ = nullptr;
  std::shared_ptr<FullScreenSession> current_;  // open until closed

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<Job> jobs_;
  long nextOrder_ = 0;
  int running_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace Brennik::Platform::Ads
