#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <mutex>

#include "platform/app/AppContext.h"
#include "platform/core/Debug.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/input/EventTrigger.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/Text.h"
#include "platform/rx/MainThreadQueue.h"
#include "platform/rx/Scheduler.h"

namespace Brennik::Platform::Ads {
namespace {

// Settings are read from the JSON directly: this layer sits below the app library.
const nlohmann::ordered_json* Setting(const AppContext& ctx, const char* group, const char* key) {
  if (!ctx.settings.is_object() || !ctx.settings.contains(group)) return nullptr;
  const auto& g = ctx.settings[group];
  if (!g.is_object() || !g.contains(key)) return nullptr;
  return &g[key];
}

double SettingNumber(const AppContext& ctx, const char* key, double fallback) {
  const auto* v = Setting(ctx, "ads", key);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool SettingBool(const AppContext& ctx, const char* key, bool fallback) {
  const auto* v = Setting(ctx, "ads", key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

RectTransform& Rect(GameObject* o) { return *static_cast<RectTransform*>(o->transform()); }

void Stretch(GameObject* o) {
  auto& r = Rect(o);
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  r.anchoredPosition = {0, 0};
}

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
  std::mutex mutex;
  bool alive = true;
};

AdNetwork::AdNetwork(World& world)
    : world_(world), guard_(std::make_shared<AdNetworkGuard>()), queue_(&world.Service<Rx::MainThreadQueue>()) {
  auto& ctx = world_.Service<AppContext>();
  autoEarn_ = !ctx.isHeadless;
  countdownSeconds_ = std::max(0, static_cast<int>(SettingNumber(ctx, "simulatedCountdownSeconds", 5)));
  pausesApp_ = SettingBool(ctx, "simulatedPausesApp", true);
  auto network = std::make_shared<SimulatedAdNetwork>();
  network->SetDelay(std::max(0.0, SettingNumber(ctx, "simulatedDelaySeconds", ctx.isHeadless ? 0 : 0.5)));
  network->SetFill(SettingBool(ctx, "simulatedFill", true));
  Use(std::move(network));
}

AdNetwork::~AdNetwork() {
  {
    std::lock_guard lock(guard_->mutex);
    guard_->alive = false;
  }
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
  network_ = network ? std::move(network) : std::make_shared<SimulatedAdNetwork>();
  network_->SetPresenter(this);
  // Asked on the main thread at each load.
  network_->SetReachability(
      [this] { return world_.Service<AppContext>().internetReachability != NetworkReachability::NotReachable; });
}

// --- MobileAds ---------------------------------------------------------------------------------

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  auto guard = guard_;
  network_->Initialize([guard, onComplete = std::move(onComplete)](const InitializationStatus& status) {
    std::lock_guard lock(guard->mutex);
    if (guard->alive && onComplete) onComplete(status);
  });
}

void AdNetwork::ExecuteInUpdate(std::function<void()> action) { queue_->Post(std::move(action)); }

AdSize AdNetwork::AnchoredAdaptiveBannerSize(int width) const {
  // Phones get 50 to 90 points of height, about an eighth of the width in portrait.
  return AdSize{width, std::clamp(width / 8, 50, 90)};
}

int AdNetwork::FullWidth() const {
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
  if (session_ && !session_->closed()) session_->Close();
  EndOverlay();
  session_ = std::move(session);
  countdown_ = countdownSeconds_;
  BuildOverlay();
  Debug::Log(std::string("Simulated ") + (session_->rewarded() ? "rewarded" : "interstitial") +
             " ad shown: " + session_->adUnitId());
  // On a phone the advert's own screen sends the game to the background once the current step
  // is over (not inside it: the show may come from within a resume).
  if (pausesApp_) {
    pauseStep_.Dispose();
    pauseStep_ = world_.Service<Rx::Scheduler>().NextFrame([this] { SendToBackground(); });
  }
}

void AdNetwork::SendToBackground() {
  pauseStep_.Dispose();
  if (appPaused_) return;
  appPaused_ = true;
  world_.BroadcastApplicationPause(true);
}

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
  r.anchorMin = r.anchorMax = {1, 1};
  r.pivot = {1, 1};
  r.anchoredPosition = {-20, -20};
  r.sizeDelta = {90, 90};
  close->AddComponent<Image>()->color = {0.85f, 0.85f, 0.85f, 1};
  AddText(world_, close, "AdCloseLabel", "X", 48, {0.5f, 0.5f}, {90, 90})->GetComponent<Text>()->color = {0, 0, 0, 1};
  auto* trigger = close->AddComponent<EventTrigger>();
  trigger->triggers.push_back({EventTriggerType::PointerClick, [this](const PointerEventData&) { CloseShown(); }});

  overlay_ = root;
  Ref<GameObject> countRef(count);
  auto tick = world_.Service<Rx::Scheduler>().Interval(1.0, [this, countRef] {
    if (countdown_ <= 0) return;
    --countdown_;
    if (auto* c = countRef.Get()) c->GetComponent<Text>()->text = countdown_ > 0 ? std::to_string(countdown_) : "";
    if (countdown_ == 0 && autoEarn_ && session_) session_->Earn();
  });
  root->Bind(tick);
}

void AdNetwork::EndOverlay() {
  if (auto* o = overlay_.Get()) world_.Destroy(o);
  overlay_ = nullptr;
  session_ = nullptr;
  countdown_ = 0;
  // Closed before the pause came: the game still sees the whole trip to the background.
  if (!pauseStep_.IsDisposed()) SendToBackground();
  if (appPaused_) {
    appPaused_ = false;
    world_.BroadcastApplicationPause(false);
  }
}

bool AdNetwork::IsShowing() const { return session_ && !session_->closed(); }

bool AdNetwork::Watch() {
  if (!IsShowing()) return false;
  session_->Earn();
  return CloseShown();
}

bool AdNetwork::CloseShown() {
  if (!IsShowing()) return false;
  auto session = session_;
  session->Close();
  EndOverlay();
  return true;
}

// --- banners -----------------------------------------------------------------------------------

void AdNetwork::ShowBanner(const void* banner, AdPosition position, AdSize size, const std::string& adUnitId) {
  if (auto it = banners_.find(banner); it != banners_.end() && it->second) {
    it->second->SetActive(true);
    return;
  }
  const bool top = position == AdPosition::Top;
  GameObject* root = world_.Spawn(top ? "AdBannerTop" : "AdBannerBottom", nullptr, true);
  world_.DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kBannerSortingOrder;
  GameObject* strip = world_.Spawn("AdBannerStrip", root, true);
  auto& r = Rect(strip);
  r.anchorMin = {0, top ? 1.0f : 0.0f};
  r.anchorMax = {1, top ? 1.0f : 0.0f};
  r.pivot = {0.5f, top ? 1.0f : 0.0f};
  r.anchoredPosition = {0, 0};
  r.sizeDelta = {0, static_cast<float>(size.height)};
  strip->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
  GameObject* label = AddText(world_, strip, "AdBannerLabel", "Test Ad  " + adUnitId, 16, {0.5f, 0.5f},
                              {static_cast<float>(size.width), static_cast<float>(size.height)});
  Rect(label).anchorMin = {0, 0};
  Rect(label).anchorMax = {1, 1};
  Rect(label).sizeDelta = {0, 0};
  banners_[banner] = root;
}

void AdNetwork::HideBanner(const void* banner) {
  if (auto it = banners_.find(banner); it != banners_.end() && it->second) it->second->SetActive(false);
}

void AdNetwork::RemoveBanner(const void* banner) {
  auto it = banners_.find(banner);
  if (it == banners_.end()) return;
  if (auto* o = it->second.Get()) world_.Destroy(o);
  banners_.erase(it);
}

}  // namespace Brennik::Platform::Ads
