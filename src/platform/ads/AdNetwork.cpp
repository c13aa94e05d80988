/*
 * Draws simulated adverts inside a world and passes the game's SDK calls on to the simulated
 * network. When a full-screen advert is shown, the network hands its session to PresentFullScreen,
 * which puts up an overlay, starts a countdown and, if so set, pauses the app on the next frame.
 * CloseShown, or Watch once the reward is earned, closes the session, and EndOverlay then removes
 * the overlay and resumes the app. Banner strips live apart from this, kept under their banner's
 * address until RemoveBanner.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <mutex>

#include "platform/ads/BannerStripLayout.h"
#include "platform/core/Debug.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/input/EventTrigger.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Layout.h"
#include "platform/render/Screen.h"
#include "platform/render/Text.h"
#include "platform/rx/MainThreadQueue.h"
#include "platform/rx/Scheduler.h"

namespace Brennik::Platform::Ads {
namespace {

// The cast is unchecked, so the object's transform must really be a RectTransform.
RectTransform& Rect(GameObject* o) { return *static_cast<RectTransform*>(o->transform()); }

// Anchors on the parent's opposite corners with no extra size make the object follow its parent's
// size.
void Stretch(GameObject* o) {
  auto& r = Rect(o);
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  r.anchoredPosition = {0, 0};
}

// Both anchors share one point, a fraction of the parent, so `box` is the text's full size and not
// an addition to the parent's.
GameObject* AddText(World& world, GameObject* parent, const char* name, const std::string& text, int size,
                    Vector2 anchor, Vector2 box) {
  GameObject* o = world.Spawn(name, parent, true);
  auto& r = Rect(o);
  r.anchorMin = r.anchorMax = anchor;
  r.sizeDelta = box;
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = {1, 1, 1, 1};
  return o;
}

}  // namespace

// Completions of the network may arrive after this service has gone; they check this first.
struct AdNetworkGuard {
  // Held while a completion runs, so the service's destructor waits for one that has already
  // begun.
  std::mutex mutex;
  bool alive = true;
};

AdNetwork::AdNetwork(World& world, std::shared_ptr<SimulatedAdNetwork> network, AdNetworkOptions options)
    : world_(world),
      options_(std::move(options)),
      guard_(std::make_shared<AdNetworkGuard>()),
      queue_(&world.Service<Rx::MainThreadQueue>()),
      autoEarn_(options_.autoEarn),
      pausesApp_(options_.pausesApp) {
  // Negative settings count as 0. This comes before Use(), which hands the delay on to the
  // network.
  options_.countdownSeconds = std::max(0, options_.countdownSeconds);
  options_.delaySeconds = std::max(0.0, options_.delaySeconds);
  Use(std::move(network));
}

AdNetwork::~AdNetwork() {
  {
    std::lock_guard lock(guard_->mutex);
    guard_->alive = false;
  }
  // The network may be shared and live on, so it must let go of this presenter.
  if (network_) {
    network_->SetPresenter(nullptr);
    network_->SetReachability(nullptr);
  }
}

void AdNetwork::Use(std::shared_ptr<SimulatedAdNetwork> network) {
  if (network_) {
    network_->SetPresenter(nullptr);
    network_->SetReachability(nullptr);
  }
  // network_ is never null from here on, which is why the other methods use it unchecked. Adverts
  // made earlier stay with the network that made them.
  network_ = network ? std::move(network) : std::make_shared<SimulatedAdNetwork>();
  network_->SetDelay(options_.delaySeconds);
  network_->SetFill(options_.fill);
  network_->SetPresenter(this);
  network_->SetReachability(options_.reachable);
}

// Changes the current network only; a later Use() goes back to the fill given in the options.
void AdNetwork::SetFill(bool fill) { network_->SetFill(fill); }

// --- MobileAds ---------------------------------------------------------------------------------

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  auto guard = guard_;
  // The completion holds the guard instead of `this`, so it can find out that the service has gone
  // without touching it.
  network_->Initialize([guard, onComplete = std::move(onComplete)](const InitializationStatus& status) {
    std::lock_guard lock(guard->mutex);
    if (guard->alive && onComplete) onComplete(status);
  });
}

void AdNetwork::ExecuteInUpdate(std::function<void()> action) { queue_->Post(std::move(action)); }

// Uses the same height rule as the drawn strip: a width of 540 gives 540 / 8 = 67 pixels.
AdSize AdNetwork::AnchoredAdaptiveBannerSize(int width) const {
  return AdSize{width, BannerStripLayout::HeightFor(width)};
}

int AdNetwork::FullWidth() const {
  // Banners are as wide as the game's area (the main camera's viewport), not the window: on a
  // window wider than the game a full-width strip would reach over the game's own buttons.
  if (const Camera* camera = Camera::main(world_))
    if (const Platform::Rect vp = Layout::ViewportPixels(*camera, world_); vp.width > 0) return static_cast<int>(vp.width);
  // Reached when there is no main camera or its viewport has no width.
  const auto* screen = world_.FindService<Screen>();
  return screen ? screen->width : 540;
}

std::shared_ptr<BannerView> AdNetwork::CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
  return network_->CreateBannerView(adUnitId, size, position);
}

std::shared_ptr<InterstitialAd> AdNetwork::CreateInterstitialAd(const std::string& adUnitId) {
  return network_->CreateInterstitialAd(adUnitId);
}

std::shared_ptr<RewardedAd> AdNetwork::CreateRewardedAd(const std::string& adUnitId) {
  return network_->CreateRewardedAd(adUnitId);
}

// --- the full-screen overlay -------------------------------------------------------------------

void AdNetwork::PresentFullScreen(std::shared_ptr<FullScreenSession> session) {
  // An advert still open is closed first, so that its own closed event is raised before another
  // takes its place.
  if (session_ && !session_->closed()) session_->Close();
  // Must come before the new session is stored, because it clears session_ and countdown_. It also
  // resumes an app paused by the previous advert, so pauses and resumes stay paired.
  EndOverlay();
  session_ = std::move(session);
  countdown_ = options_.countdownSeconds;
  BuildOverlay();
  Debug::Log(std::string("Simulated ") + (session_->rewarded() ? "rewarded" : "interstitial") +
             " ad shown: " + session_->adUnitId());
  // On a phone the advert's own screen sends the game to the background once the current step
  // is over (not inside it: the show may come from within a resume).
  if (pausesApp_) {
    pauseStep_.Dispose();
    // The step is kept so that EndOverlay can tell whether the pause is still to come.
    pauseStep_ = world_.Service<Rx::Scheduler>().NextFrame([this] { SendToBackground(); });
  }
}

void AdNetwork::SendToBackground() {
  // Marks the step as used up; EndOverlay takes an undisposed step to mean that the pause has not
  // been sent.
  pauseStep_.Dispose();
  if (appPaused_) return;
  // Set before the broadcast, so that if a handler closes the advert during it, EndOverlay still
  // sends the matching resume.
  appPaused_ = true;
  world_.BroadcastApplicationPause(true);
}

// Needs session_ and countdown_ already set, since the labels are made from them.
void AdNetwork::BuildOverlay() {
  GameObject* root = world_.Spawn("AdOverlay", nullptr, true);
  world_.DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kOverlaySortingOrder;
  // A trigger with no entries takes every touch that lands anywhere on the overlay.
  root->AddComponent<EventTrigger>();
  GameObject* shade = world_.Spawn("AdShade", root, true);
  Stretch(shade);
  shade->AddComponent<Image>()->color = {0.08f, 0.08f, 0.12f, 0.96f};

  const bool rewarded = session_->rewarded();
  AddText(world_, root, "AdLabel", rewarded ? "Test Ad\nRewarded video" : "Test Ad\nInterstitial", 56, {0.5f, 0.6f},
          {480, 200});
  AddText(world_, root, "AdUnit", session_->adUnitId(), 22, {0.5f, 0.45f}, {500, 60});
  GameObject* count = AddText(world_, root, "AdCountdown", std::to_string(countdown_), 72, {0.5f, 0.3f}, {300, 120});

  GameObject* close = world_.Spawn("AdCloseButton", root, true);
  auto& r = Rect(close);
  // Anchor and pivot are both the top right corner, so the button covers the band from 20 to 110
  // units in from the top and right edges.
  r.anchorMin = r.anchorMax = {1, 1};
  r.pivot = {1, 1};
  r.anchoredPosition = {-20, -20};
  r.sizeDelta = {90, 90};
  close->AddComponent<Image>()->color = {0.85f, 0.85f, 0.85f, 1};
  AddText(world_, close, "AdCloseLabel", "X", 48, {0.5f, 0.5f}, {90, 90})->GetComponent<Text>()->color = {0, 0, 0, 1};
  auto* trigger = close->AddComponent<EventTrigger>();
  // The countdown does not hold the button back: a press before its end closes the advert without
  // earning the reward.
  trigger->triggers.push_back({EventTriggerType::PointerClick, [this](const PointerEventData&) { CloseShown(); }});

  overlay_ = root;
  Ref<GameObject> countRef(count);
  auto tick = world_.Service<Rx::Scheduler>().Interval(1.0, [this, countRef] {
    // Later ticks stop here, so the automatic reward can come only on the tick from 1 to 0: with a
    // countdown of 5, the fifth.
    if (countdown_ <= 0) return;
    --countdown_;
    if (auto* c = countRef.Get()) c->GetComponent<Text>()->text = countdown_ > 0 ? std::to_string(countdown_) : "";
    if (countdown_ == 0 && autoEarn_ && session_) session_->Earn();
  });
  // Ties the timer to the overlay, so that a closed advert's ticks do not lower the next advert's
  // countdown.
  root->Bind(tick);
}

// Also runs when nothing is shown. The fields are cleared before the broadcasts, so a handler that
// shows another advert starts from an empty state.
void AdNetwork::EndOverlay() {
  if (auto* o = overlay_.Get()) world_.Destroy(o);
  overlay_ = nullptr;
  session_ = nullptr;
  countdown_ = 0;
  // Closed before the pause came: the game still sees the whole trip to the background.
  if (!pauseStep_.IsDisposed()) SendToBackground();
  if (appPaused_) {
    // Cleared first, so a handler that ends the overlay again sends no second resume.
    appPaused_ = false;
    world_.BroadcastApplicationPause(false);
  }
}

// The session can be closed by another holder, so its own flag is asked as well.
bool AdNetwork::IsShowing() const { return session_ && !session_->closed(); }

bool AdNetwork::Watch() {
  if (!IsShowing()) return false;
  // Earning must precede closing, because a closed session ignores Earn. An interstitial ignores
  // it too and is simply closed.
  session_->Earn();
  return CloseShown();
}

bool AdNetwork::CloseShown() {
  if (!IsShowing()) return false;
  // The local copy keeps the session alive after EndOverlay drops session_.
  auto session = session_;
  session->Close();
  EndOverlay();
  return true;
}

// --- banners -----------------------------------------------------------------------------------

void AdNetwork::ShowBanner(const void* banner, AdPosition position, AdSize size, const std::string& adUnitId) {
  // A strip that still exists is only switched on again, and the other arguments are ignored. If
  // its object has gone, a new one is built and replaces the entry.
  if (auto it = banners_.find(banner); it != banners_.end() && it->second) {
    it->second->SetActive(true);
    return;
  }
  const bool top = position == AdPosition::Top;
  GameObject* root = world_.Spawn(top ? "AdBannerTop" : "AdBannerBottom", nullptr, true);
  world_.DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kBannerSortingOrder;
  GameObject* strip = world_.Spawn("AdBannerStrip", root, true);
  strip->AddComponent<BannerStripLayout>()->Place(top);
  strip->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
  GameObject* label = AddText(world_, strip, "AdBannerLabel", "Test Ad  " + adUnitId, 16, {0.5f, 0.5f},
                              {static_cast<float>(size.width), static_cast<float>(size.height)});
  // Replaces the box given above, so the label follows the strip when BannerStripLayout resizes
  // it.
  Rect(label).anchorMin = {0, 0};
  Rect(label).anchorMax = {1, 1};
  Rect(label).sizeDelta = {0, 0};
  banners_[banner] = root;
}

// The object stays in the map, ready for ShowBanner to switch on again.
void AdNetwork::HideBanner(const void* banner) {
  if (auto it = banners_.find(banner); it != banners_.end() && it->second) it->second->SetActive(false);
}

void AdNetwork::RemoveBanner(const void* banner) {
  auto it = banners_.find(banner);
  if (it == banners_.end()) return;
  if (auto* o = it->second.Get()) world_.Destroy(o);
  // The address is only a key. Erasing it keeps a later banner at the same address from picking up
  // this strip.
  banners_.erase(it);
}

}  // namespace Brennik::Platform::Ads
