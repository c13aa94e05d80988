/*
 * Plays the part of an advertising SDK without real adverts. Each advert keeps an atomic state,
 * and its load answers and events become jobs that Post hands to one worker thread, which runs
 * them by due time. Showing a full-screen advert wraps it in a session for the presenter, whose
 * Earn and Close calls post the reward and closed events. Jobs hold their advert strongly, while
 * adverts hold the network weakly and do nothing once it has gone. The thread and its queue are
 * left out of browser builds.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace Brennik::Platform::Ads {
namespace {

// Life of one simulated advert. Written on the main thread (load, show, destroy) and on the
// worker (load answers), hence atomic.
enum AdState : int { kIdle, kLoading, kLoaded, kShown, kDestroyed };

// Why a load fails, as the SDK words it; empty when it fills.
std::string LoadFailure(SimulatedAdNetwork& net, const std::string& unit) {
  // The first cause that applies is reported, so being offline hides an empty unit or a missing
  // fill.
  if (!net.Reachable()) return "Network error: the device is offline";
  if (unit.empty()) return "Invalid request: the ad unit ID is empty";
  if (unit == SimulatedAdNetwork::kErrorTestUnit) return "Request error: the ad unit \"error_test\" never fills";
  if (!net.fill()) return "No fill: the network has no advert for this request";
  return "";
}

// Answers a load of `ad` on the worker: loaded or failed, unless the advert was destroyed first.
// `state` is the advert's own, kept alive by the job's hold on the advert.
template <class Ad>
void StartLoad(SimulatedAdNetwork& net, std::shared_ptr<Ad> ad, std::atomic<int>& state, const std::string& unit) {
  // Decided on the calling thread when the load starts; changing the fill later does not alter
  // this answer.
  const std::string failure = LoadFailure(net, unit);
  // Set before posting, because with no delay the worker answers before Post returns, and a later
  // write would overwrite kLoaded.
  state = kLoading;
  net.Post(net.delay(), [ad, &state, failure] {
    if (state == kDestroyed) return;
    if (failure.empty()) {
      state = kLoaded;
      ad->OnAdLoaded.Invoke();
    } else {
      // Back to idle, so the advert does not count as loaded and can be loaded again.
      state = kIdle;
      ad->OnAdFailedToLoad.Invoke(AdError{failure});
    }
  });
  net.CountLoad();
}

class SimBanner final : public BannerView, public std::enable_shared_from_this<SimBanner> {
 public:
  SimBanner(std::weak_ptr<SimulatedAdNetwork> net, std::string unit, AdSize size, AdPosition pos)
      : net_(std::move(net)), unit_(std::move(unit)), size_(size), pos_(pos) {}
  ~SimBanner() override { Detach(); }

  void LoadAd(const AdRequest&) override {
    auto net = net_.lock();
    if (!net || state_ == kDestroyed) return;
    StartLoad(*net, shared_from_this(), state_, unit_);
  }
  // A call before the load is answered is dropped, not remembered. Showing leaves the state at
  // kLoaded, so a banner can be hidden and shown repeatedly.
  void Show() override {
    auto net = net_.lock();
    if (!net || state_ != kLoaded || !net->presenter()) return;
    net->presenter()->ShowBanner(this, pos_, size_, unit_);
  }
  void Hide() override {
    auto net = net_.lock();
    if (net && net->presenter()) net->presenter()->HideBanner(this);
  }
  void Destroy() override {
    // The exchange lets only the first call through, and marks the advert destroyed before its
    // handlers are cleared, so jobs still queued raise nothing.
    if (state_.exchange(kDestroyed) == kDestroyed) return;
    auto net = net_.lock();
    if (net && net->presenter()) net->presenter()->RemoveBanner(this);
    Detach();
  }
  AdPosition position() const override { return pos_; }
  AdSize size() const override { return size_; }

 private:
  // Clear waits for a running handler, so a banner's own handler must not call Destroy.
  void Detach() {
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
  }
  std::weak_ptr<SimulatedAdNetwork> net_;
  std::string unit_;
  AdSize size_;
  AdPosition pos_;
  std::atomic<int> state_{kIdle};
};

// What interstitial and rewarded adverts share: loading and showing at most once.
template <class Interface>
class SimFullScreen : public Interface, public std::enable_shared_from_this<SimFullScreen<Interface>> {
 public:
  static constexpr bool kRewarded = std::is_same_v<Interface, RewardedAd>;

  SimFullScreen(std::weak_ptr<SimulatedAdNetwork> net, std::string unit)
      : net_(std::move(net)), unit_(std::move(unit)) {}
  ~SimFullScreen() override { Detach(); }

  void LoadAd(const AdRequest&) override {
    auto net = net_.lock();
    if (!net || state_ == kDestroyed) return;
    StartLoad(*net, this->shared_from_this(), state_, unit_);
  }
  bool IsLoaded() const override { return state_ == kLoaded; }

  void Show() override {
    auto net = net_.lock();
    if (!net) return;
    auto self = this->shared_from_this();
    // Applies to a loaded advert only; otherwise the usual error below is reported.
    if (net->failShows() && state_ == kLoaded) {
      // A failed show spends the advert too: it no longer counts as loaded.
      state_ = kShown;
      net->Post(0, [self] {
        if (self->state_ != kDestroyed) self->OnAdFailedToShow.Invoke(AdError{"Simulated failure to show the ad"});
      });
      return;
    }
    int expected = kLoaded;
    // Test and change are one step, so a single load cannot be shown twice. On failure `expected`
    // receives the actual state, which picks the message: kIdle and kLoading both give "not
    // ready".
    if (!state_.compare_exchange_strong(expected, kShown)) {
      if (expected == kDestroyed) return;
      const std::string message =
          expected == kShown ? "The ad has already been shown." : "The ad is not ready to be shown.";
      net->Post(0, [self, message] {
        if (self->state_ != kDestroyed) self->OnAdFailedToShow.Invoke(AdError{message});
      });
      return;
    }
    // Posted before the presenter gets the session, so the opening event is queued ahead of the
    // reward and closed events.
    net->Post(0, [self] {
      if (self->state_ != kDestroyed) self->OnAdOpening.Invoke();
    });
    auto session = std::make_shared<Session>(self, net);
    net->SetCurrent(session);
    // Without a presenter nothing is drawn, but the session can still be reached through
    // current().
    if (auto* p = net->presenter()) p->PresentFullScreen(session);
  }
  // Does not close an open session: the presenter can still close it, but its events are no longer
  // raised.
  void Destroy() override {
    if (state_.exchange(kDestroyed) == kDestroyed) return;
    Detach();
  }

 private:
  class Session final : public FullScreenSession {
   public:
    Session(std::shared_ptr<SimFullScreen> ad, std::weak_ptr<SimulatedAdNetwork> net)
        : ad_(std::move(ad)), net_(std::move(net)) {}
    bool rewarded() const override { return kRewarded; }
    const std::string& adUnitId() const override { return ad_->unit_; }
    void Earn() override {
      // The reward is given at most once, never after closing and never for an interstitial.
      if (!kRewarded || closed_ || earned_) return;
      earned_ = true;
      if (auto net = net_.lock()) {
        auto ad = ad_;
        net->Post(0, [ad] {
          // Must be decided at compile time, because InterstitialAd has no OnUserEarnedReward
          // member.
          if constexpr (kRewarded)
            if (ad->state_ != kDestroyed) ad->OnUserEarnedReward.Invoke(Reward{"reward", 1});
        });
      }
    }
    void Close() override {
      if (closed_) return;
      // Set before the event is posted, so a handler already sees the session as closed and a
      // repeated Close does nothing.
      closed_ = true;
      if (auto net = net_.lock()) {
        auto ad = ad_;
        net->Post(0, [ad] {
          if (ad->state_ != kDestroyed) ad->OnAdClosed.Invoke();
        });
        net->SetCurrent(nullptr);
      }
    }
    bool closed() const override { return closed_; }

   private:
    // Keeps the advert alive while its session is, even if the game lets go of it.
    std::shared_ptr<SimFullScreen> ad_;
    std::weak_ptr<SimulatedAdNetwork> net_;
    bool earned_ = false;
    bool closed_ = false;
  };

  void Detach() {
    this->OnAdLoaded.Clear();
    this->OnAdFailedToLoad.Clear();
    this->OnAdOpening.Clear();
    this->OnAdFailedToShow.Clear();
    this->OnAdClosed.Clear();
    if constexpr (kRewarded) this->OnUserEarnedReward.Clear();
  }

  // Weak, because the network can hold the session and the session holds the advert; a strong link
  // would close the circle and none would be freed.
  std::weak_ptr<SimulatedAdNetwork> net_;
  std::string unit_;
  std::atomic<int> state_{kIdle};
};

}  // namespace

#ifndef __EMSCRIPTEN__
// The thread uses the other members at once, so those WorkerLoop reads must be initialised before
// worker_.
SimulatedAdNetwork::SimulatedAdNetwork() : worker_([this] { WorkerLoop(); }) {}

// Lets a running job finish and drops those still queued. The last reference must not be released
// on the worker, which cannot join itself.
SimulatedAdNetwork::~SimulatedAdNetwork() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  finished_.notify_all();
  worker_.join();
}
#endif

void SimulatedAdNetwork::SetReachability(std::function<bool()> reachable) { reachable_ = std::move(reachable); }

void SimulatedAdNetwork::SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

bool SimulatedAdNetwork::Reachable() const { return !reachable_ || reachable_(); }

void SimulatedAdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  // Reports its one adapter as ready whatever the fill and reachability are.
  Post(delay(), [onComplete = std::move(onComplete)] {
    InitializationStatus status;
    status.adapters[kAdapterName] = AdapterStatus{AdapterState::Ready, "Simulated adapter"};
    if (onComplete) onComplete(status);
  });
}

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                                 AdPosition position) {
  // The network must be owned by a shared_ptr; otherwise this weak pointer is empty and the advert
  // ignores its calls.
  return std::make_shared<SimBanner>(weak_from_this(), adUnitId, size, position);
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::CreateInterstitialAd(const std::string& adUnitId) {
  return std::make_shared<SimFullScreen<InterstitialAd>>(weak_from_this(), adUnitId);
}

std::shared_ptr<RewardedAd> SimulatedAdNetwork::CreateRewardedAd(const std::string& adUnitId) {
  return std::make_shared<SimFullScreen<RewardedAd>>(weak_from_this(), adUnitId);
}

std::shared_ptr<FullScreenSession> SimulatedAdNetwork::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

void SimulatedAdNetwork::SetCurrent(std::shared_ptr<FullScreenSession> session) {
  std::lock_guard lock(mutex_);
  current_ = session;
}

#ifndef __EMSCRIPTEN__
void SimulatedAdNetwork::Post(double delaySeconds, std::function<void()> job) {
  // A job without delay is waited for, so its handlers have run when Post returns. A job posted by
  // the worker itself is not, since the worker would wait for itself.
  bool wait = delaySeconds <= 0 && std::this_thread::get_id() != worker_.get_id();
  auto done = std::make_shared<bool>(false);
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    // A held queue runs nothing, so waiting would block until the release.
    if (held_) wait = false;
    const auto due = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(static_cast<long long>(std::max(0.0, delaySeconds) * 1e6));
    // The order number separates jobs with equal due times, and `done` is shared because the job
    // leaves the queue while its poster still waits on it.
    jobs_.push_back(Job{due, nextOrder_++, std::move(job), done});
  }
  wake_.notify_all();
  if (!wait) return;
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return *done || stop_; });
}

void SimulatedAdNetwork::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

// The lock is given up before WaitIdle, which takes the same mutex.
void SimulatedAdNetwork::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  wake_.notify_all();
  WaitIdle();
}

void SimulatedAdNetwork::WaitIdle() {
  std::unique_lock lock(mutex_);
  // Delayed jobs count too, so this can last as long as the longest delay. A job must not call it,
  // because its own run keeps running_ above 0.
  finished_.wait(lock, [&] { return (jobs_.empty() && running_ == 0) || held_ || stop_; });
}

void SimulatedAdNetwork::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (jobs_.empty() || held_) {
      wake_.wait(lock);
      continue;
    }
    // Earliest due first, then posting order: of two jobs due together with orders 3 and 4, 3 runs
    // first.
    auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next->due > std::chrono::steady_clock::now()) {
      // A new job or a hold wakes the worker early, and the loop then chooses afresh.
      wake_.wait_until(lock, next->due);
      continue;
    }
    // Moved out of the list, because other threads may change jobs_ once the lock is released.
    Job job = std::move(*next);
    jobs_.erase(next);
    // Keeps WaitIdle from taking an empty list for idle while this job still runs.
    ++running_;
    lock.unlock();
    try {
      // Run without the lock, so handlers can post further jobs. They may throw only kinds of
      // std::exception, as anything else would leave the thread and end the program.
      job.run();
    } catch (const std::exception& e) {
      Debug::LogError(std::string(e.what()) + " (in an ad network callback)");
    }
    job.run = nullptr;  // what the job held goes here, on the worker, before it reports done
    lock.lock();
    --running_;
    *job.done = true;
    // Wakes all waiters, since each may be waiting for a different job.
    finished_.notify_all();
  }
}
#endif  // the browser's are in SimulatedAdNetworkWeb.cpp

}  // namespace Brennik::Platform::Ads
