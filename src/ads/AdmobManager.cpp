/*
 * Loads, shows and replaces banners, interstitials and rewarded videos, and puts up the dialogs a
 * player sees while waiting for a video. Awake fetches the services, Start initializes the SDK,
 * and its answer starts the first requests. SDK events set the loading and showing flags at once
 * but push most other work through OnNextFrame to the main-thread queue. A rewarded request stays
 * pending in doDisplayLoadingRewardedAd, which decides whether a finished load is shown or just
 * kept, and whether a failed one ends in a dialog or in silence.
 */
#include "ads/AdmobManager.h"

#include "audio/AudioManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/AppContext.h"
#include "platform/core/Debug.h"
#include "platform/core/Enum.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "platform/rx/MainThreadQueue.h"
#include "platform/rx/Scheduler.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::Ads {
using Platform::Debug;
namespace PA = Platform::Ads;

namespace {

constexpr const char* kErrorTestUnit = "error_test";
constexpr double kRewardRetryDelay = 3;
constexpr double kInterstitialRetryDelay = 10;
// The longest the player waits behind the loading dialog for a video that does not come.
constexpr double kRewardWaitLimit = 15;

// An enum can hold a number outside its members through a cast, such as BannerPos(2); that throws
// here.
void CheckBannerPos(BannerPos pos) {
  if (pos != BannerPos::Top && pos != BannerPos::Bottom)
    throw Platform::ArgumentOutOfRange("bannerPos", static_cast<long long>(pos));
}

// The error-test paths hand in a null error, which gives an empty text.
std::string Message(const PA::AdError* error) { return error ? error->GetMessage() : std::string(); }

Audio::AudioManager* Audio() { return Audio::AudioManager::Instance(); }

void BGMPause() {
  if (auto* a = Audio()) a->BGMPause();
}
void BGMPlay() {
  if (auto* a = Audio()) a->BGMPlay();
}

// The tag has to be the one on the template's root object: it is how a dialog on screen is found,
// both to avoid a second one and to remove it. The field name only serves the error message.
struct DialogInfo {
  const char* tag;
  const char* displayLog;
  const char* deleteLog;
  const char* field;
};
constexpr DialogInfo kAdLoading{"AdLoadingCanvas", "広告読み込み中ダイアログ表示", "広告読み込み中ダイアログ削除",
                                "_adLoadingCanvasPrefab"};
constexpr DialogInfo kFailedToGetAd{"FailedToGetAdCanvas", "動画広告取得失敗ダイアログ表示",
                                    "広告取得失敗ダイアログ削除", "_failedToGetAdCanvasPrefab"};
constexpr DialogInfo kNetworkError{"NetworkErrorCanvas", "ネットワークに接続して下さいダイアログ表示",
                                   "ネットワークに接続して下さいダイアログ削除", "_networkErrorCanvasPrefab"};

void DisplayDialog(Platform::World& world, const DialogInfo& info, const Platform::Template& templ) {
  Debug::Log(info.displayLog);
  // One dialog per tag at a time, so the retries can ask for the loading dialog again and again
  // without stacking copies.
  if (world.FindWithTag(info.tag)) return;
  if (!templ) {
    Debug::LogError(std::string("AdmobManager: ") + info.field + " is not set; the dialog \"" + info.tag +
                    "\" cannot be shown");
    return;
  }
  Platform::Instantiate(world, templ);
}

void DeleteDialog(Platform::World& world, const DialogInfo& info) {
  Debug::Log(info.deleteLog);
  Platform::GameObject* root = world.FindWithTag(info.tag);
  if (!root) return;
  // The dialog on its way out no longer counts as shown, so a display during its hide animation
  // brings up a fresh one instead of finding this one.
  root->SetTag("Untagged");
  UI::Tween::DOTweenSetting* tween =
      root->children().empty() ? nullptr : root->children().front()->GetComponent<UI::Tween::DOTweenSetting>();
  if (!tween) {
    Debug::LogError("AdmobManager: the dialog " + root->Path() +
                    " has no DOTweenSetting on its first child; it is removed without animation");
    world.Destroy(root);
    return;
  }
  // The object may be gone by the time the animation ends, so the callback holds a checked
  // reference and not the bare pointer.
  Platform::Ref<Platform::GameObject> target(root);
  tween->StartHidingTweens([target, &world] {
    if (auto* o = target.Get()) world.Destroy(o);
  });
}

}  // namespace

// --- start-up ----------------------------------------------------------------------------------

void AdmobManager::Awake() {
  // A component that does not become the singleton leaves before registered is set, and Start and
  // OnDestroy then do nothing for it.
  if (!SetPersistentSingleton()) return;
  registered = true;
  world = &GetWorld();
  self = this;
  ReadSettings();
  sdk = &world->Service<PA::AdNetwork>().Sdk();
  queue = &world->Service<Platform::Rx::MainThreadQueue>();
}

void AdmobManager::Start() {
  if (!registered) return;
  // -1 stands for no status to log.
  InitMobileAds(-1);
}

void AdmobManager::OnDestroy() {
  if (!registered) return;
  // Destroying an advert ends its events (and waits out one being delivered), so no SDK thread
  // touches this component after it has gone.
  for (auto* slot : {&topBanner, &bottomBanner})
    if (*slot) (*slot)->Destroy();
  if (interstitial) interstitial->Destroy();
  if (rewardedAd) rewardedAd->Destroy();
  for (auto& ad : retiredInterstitials) ad->Destroy();
}

void AdmobManager::ReadSettings() {
  const auto& ctx = world->Service<Platform::AppContext>();
  // The field's present value is passed as the fallback for its setting, so values set beforehand
  // serve as defaults. The key gets a prefix: isTest is read from "ads.isTest".
  auto flag = [&](const char* key, bool& field) { field = ctx.SettingBool(std::string("ads.") + key, field); };
  flag("isTest", _isTest);
  flag("isLoadErrorTest", _isLoadErrorTest);
  flag("isErrorTest", _isErrorTest);
  flag("doUseTopBanner", _doUseTopBanner);
  flag("doUseBottomBanner", _doUseBottomBanner);
  flag("doUseInterstitial", _doUseInterstitial);
  flag("doUseVideo", _doUseVideo);
  auto text = [&](const char* key, std::string& field) { field = ctx.SettingString(std::string("ads.") + key, field); };
  text("topBannerIdAndroid", _topBannerIdAndroid);
  text("bottomBannerIdAndroid", _bottomBannerIdAndroid);
  text("interstitialIdAndroid", _interstitialIdAndroid);
  text("videoIdAndroid", _videoIdAndroid);
  text("topBannerIdIos", _topBannerIdIos);
  text("bottomBannerIdIos", _bottomBannerIdIos);
  text("interstitialIdIos", _interstitialIdIos);
  text("videoIdIos", _videoIdIos);
  text("bannerIdTestAndroid", _bannerIdTestAndroid);
  text("interstitialIdTestAndroid", _interstitialIdTestAndroid);
  text("videoIdTestAndroid", _videoIdTestAndroid);
}

// No advert is requested before the SDK reports itself initialized. The answer is moved on to an
// update with its own copy of the status, and the component is looked up only there, as it may
// have been destroyed in between.
void AdmobManager::InitMobileAds(int status) {
  if (status != -1) Debug::Log("ATT最新状況 --> " + std::to_string(status));
  PA::MobileAds* s = sdk;
  Platform::Ref<AdmobManager> me = self;
  s->Initialize([s, me](const PA::InitializationStatus& initStatus) {
    s->ExecuteInUpdate([me, initStatus] {
      AdmobManager* m = me.Get();
      if (!m) return;
      Debug::Log("map");
      Debug::Log(PA::ToString(initStatus));
      for (const auto& [name, adapter] : initStatus.getAdapterStatusMap()) {
        Debug::Log("-----------------------------");
        Debug::Log(adapter.initializationState == PA::AdapterState::NotReady ? "Adapter: " + name + " not ready."
                                                                             : "Adapter: " + name + " is initialized.");
      }
      if (m->_doUseTopBanner) m->RequestTopBanner();
      if (m->_doUseBottomBanner) m->RequestBottomBanner();
      if (m->_doUseInterstitial) m->RequestInterstitial();
      if (m->_doUseVideo) m->RequestRewardBasedVideo();
    });
  });
}

// The load-error test outranks the test switch: with both on, the id is "error_test" and not the
// test unit.
std::string AdmobManager::ChooseId(const std::string& production, const std::string& test) const {
  if (_isLoadErrorTest) return kErrorTestUnit;
  return _isTest ? test : production;
}

// Runs the action from the main-thread queue, and only if this component still exists by then.
// That check is what lets the event handlers capture a bare this in the actions they pass.
void AdmobManager::OnNextFrame(std::function<void()> action) {
  queue->Post([me = self, action = std::move(action)] {
    if (me.Get()) action();
  });
}

bool AdmobManager::InternetReachable() const {
  return world->Service<Platform::AppContext>().internetReachability != Platform::NetworkReachability::NotReachable;
}

// Null for an empty slot as well as for a position outside the enum.
PA::BannerView* AdmobManager::banner(BannerPos pos) const {
  return pos == BannerPos::Top ? topBanner.get() : pos == BannerPos::Bottom ? bottomBanner.get() : nullptr;
}

// --- banners -----------------------------------------------------------------------------------

void AdmobManager::RequestTopBanner() { RequestBanner(BannerPos::Top); }
void AdmobManager::RequestBottomBanner() { RequestBanner(BannerPos::Bottom); }

void AdmobManager::RequestBanner(BannerPos pos) {
  const bool top = pos == BannerPos::Top;
  const std::string id = ChooseId(top ? _topBannerIdAndroid : _bottomBannerIdAndroid, _bannerIdTestAndroid);
  auto& slot = top ? topBanner : bottomBanner;
  // The slot holds one banner, so the old one is ended before its pointer is overwritten.
  if (slot) slot->Destroy();
  slot = sdk->CreateBannerView(id, sdk->AnchoredAdaptiveBannerSize(sdk->FullWidth()),
                               top ? PA::AdPosition::Top : PA::AdPosition::Bottom);
  PA::AdRequest request;
  // The listener is added before LoadAd so that a quick answer is not missed. A loaded banner then
  // shows itself on the next frame; no caller has to ask.
  slot->OnAdLoaded += [this, top] { top ? HandleOnTopBannerLoaded() : HandleOnBottomBannerLoaded(); };
  slot->LoadAd(request);
}

void AdmobManager::HandleOnTopBannerLoaded() {
  OnNextFrame([this] { ShowBanner(BannerPos::Top); });
}

void AdmobManager::HandleOnBottomBannerLoaded() {
  OnNextFrame([this] { ShowBanner(BannerPos::Bottom); });
}

void AdmobManager::HandleOnTopBannerFailedToLoad(const PA::AdError* error) {
  // The text is copied out now, because the action runs later and must not rely on the error
  // pointer.
  OnNextFrame([message = Message(error)] { Debug::Log("Top Banner ad failed to load: " + message); });
}

void AdmobManager::HandleOnBottomBannerFailedToLoad(const PA::AdError* error) {
  OnNextFrame([message = Message(error)] { Debug::Log("Bottom Banner ad failed to load: " + message); });
}

void AdmobManager::ShowBanner(BannerPos bannerPos) {
  CheckBannerPos(bannerPos);
  const bool top = bannerPos == BannerPos::Top;
  // The error test takes the failure path with a null error, so the log line ends after the colon
  // and no banner is shown.
  if (_isErrorTest) {
    top ? HandleOnTopBannerFailedToLoad(nullptr) : HandleOnBottomBannerFailedToLoad(nullptr);
    return;
  }
  // "Bottomm" is how the trace spells it; logs and tests match the line as it stands.
  Debug::Log(top ? "Show Top Banner" : "Show Bottomm Banner");
  if (auto* b = banner(bannerPos)) b->Show();
}

void AdmobManager::BannerViewHide(BannerPos bannerPos) {
  Debug::Log("Hide Banner");
  CheckBannerPos(bannerPos);
  if (auto* b = banner(bannerPos)) b->Hide();
}

void AdmobManager::BannerDestory(BannerPos bannerPos) {
  Debug::Log("Destroy Banner");
  CheckBannerPos(bannerPos);
  auto& slot = bannerPos == BannerPos::Top ? topBanner : bottomBanner;
  if (!slot) return;
  slot->Destroy();
  // With the slot empty, later show and hide calls find no banner and do nothing until one is
  // requested again.
  slot.reset();
}

// --- interstitial ------------------------------------------------------------------------------

void AdmobManager::RequestInterstitial() {
  // One load at a time; the loaded and failed handlers clear the flag.
  if (isLoadingInterstitial) return;
  const std::string id = ChooseId(_interstitialIdAndroid, _interstitialIdTestAndroid);
  // The previous advert is set aside rather than destroyed here; InterstitialDestroy or OnDestroy
  // ends it later.
  if (interstitial) retiredInterstitials.push_back(interstitial);
  interstitial = sdk->CreateInterstitialAd(id);
  interstitial->OnAdLoaded += [this] { HandleOnInterstitialAdLoaded(); };
  interstitial->OnAdFailedToLoad += [this](const PA::AdError& e) { HandleOnInterstitialAdFailedToLoaded(&e); };
  interstitial->OnAdOpening += [this] { HandleOnAdOpened(); };
  interstitial->OnAdClosed += [this] { HandleInterstitialClosed(); };
  PA::AdRequest request;
  // Set before LoadAd: if the answer came during that call, setting it afterwards would undo the
  // handler's reset and block every later request.
  isLoadingInterstitial = true;
  interstitial->LoadAd(request);
}

void AdmobManager::HandleOnInterstitialAdLoaded() {
  Debug::Log("Interstitial ad succeed to load");
  isLoadingInterstitial = false;
}

void AdmobManager::HandleOnInterstitialAdFailedToLoaded(const PA::AdError*) {
  Debug::Log("Interstitial ad failed to load");
  isLoadingInterstitial = false;
  // These retries are not counted: as long as loads fail, each failure leads to another attempt
  // ten seconds later.
  OnNextFrame([this] { Platform::Rx::StartTimer(*this, kInterstitialRetryDelay, [this] { RequestInterstitial(); }); });
}

void AdmobManager::HandleOnAdOpened() {
  Debug::Log("Interstitial ad opened");
  isWatchingAd = true;
  isShowingInterstitial = true;
}

void AdmobManager::HandleInterstitialClosed() {
  isShowingInterstitial = false;
  // Closing starts the next cycle: music resumes, the spent advert is destroyed, and
  // InterstitialDestroy requests its successor.
  OnNextFrame([this] {
    Debug::Log("Close Interstitial");
    BGMPlay();
    InterstitialDestroy();
  });
}

void AdmobManager::InterstitialShow() {
  if (_isErrorTest) return;
  if (!interstitial) return;
  if (interstitial->IsLoaded()) {
    Debug::Log("Show Interstitial");
    BGMPause();
    interstitial->Show();
  } else {
    Debug::Log("Can't Show Interstitial");
    // This load only prepares a later call. The loaded handler does not show the advert, so the
    // player is not interrupted at some random moment.
    RequestInterstitial();
  }
}

void AdmobManager::InterstitialDestroy() {
  if (!interstitial) return;
  Debug::Log("Destroy Interstitial");
  interstitial->Destroy();
  // Emptied before the new request, which would otherwise put this destroyed advert on the retired
  // list.
  interstitial.reset();
  for (auto& ad : retiredInterstitials) ad->Destroy();
  retiredInterstitials.clear();
  RequestInterstitial();
}

// --- rewarded videos ---------------------------------------------------------------------------

void AdmobManager::RewardBasedVideoShow(RewardTargetType rtt) {
  // Kept because the SDK's reward event is not used to tell what the video was for;
  // HandleUserEarnedReward passes this value on.
  rewardTargetType = rtt;
  // Marks a player as waiting. The load handlers read it to tell this request from a silent
  // preload.
  doDisplayLoadingRewardedAd = true;
  if (_isErrorTest) {
    HandleRewardedAdFailedToShow(nullptr);
    return;
  }
  if (rewardedAd && rewardedAd->IsLoaded()) {
    BGMPause();
    rewardedAd->Show();
    return;
  }
  Debug::Log("Didn't Load Reward Ad... Requesting...");
  if (InternetReachable()) {
    // Retries a failed preload left over are nobody's: the player's request gets its own.
    if (preloadRetrying) {
      preloadRetrying = false;
      preloadRetry.Dispose();
      retryCountOfRewardLoading = 0;
    }
    DisplayAdLoadingCanvas();
    StartRewardWaitLimit();
    // If a preload is already under way this returns at once, and that load's answer is shown to
    // the player because the waiting mark is set.
    RequestRewardBasedVideo();
  } else {
    Debug::Log("Network is not reachable");
    DisplayNetworkErrorCanvas();
    // Without this, a preload finishing later would start a video the player no longer expects.
    doDisplayLoadingRewardedAd = false;
    retryCountOfRewardLoading = 0;
    EndRewardWait();
  }
}

void AdmobManager::RequestRewardBasedVideo() {
  Debug::Log("RequestRewardBasedVideo");
  if (_isErrorTest) {
    HandleRewardedAdFailedToLoad(nullptr);
    return;
  }
  if (isLoadingReward) return;
  // A video on screen counts as loaded: a retry coming due while it plays must not load and
  // start a second one on top of it.
  if (rewardedAd && (rewardedAd->IsLoaded() || isShowingReward)) return;
  videoId = ChooseId(_videoIdAndroid, _videoIdTestAndroid);
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = sdk->CreateRewardedAd(videoId);
  rewardedAd->OnAdLoaded += [this] { HandleRewardedAdLoaded(); };
  rewardedAd->OnAdFailedToLoad += [this](const PA::AdError& e) { HandleRewardedAdFailedToLoad(&e); };
  rewardedAd->OnAdOpening += [this] { HandleRewardedAdOpening(); };
  rewardedAd->OnAdFailedToShow += [this](const PA::AdError& e) { HandleRewardedAdFailedToShow(&e); };
  rewardedAd->OnUserEarnedReward += [this](const PA::Reward& r) { HandleUserEarnedReward(r); };
  rewardedAd->OnAdClosed += [this] { HandleRewardedAdClosed(); };
  PA::AdRequest request;
  // Set before LoadAd for the same reason as the interstitial's flag: an immediate answer must be
  // able to clear it.
  isLoadingReward = true;
  rewardedAd->LoadAd(request);
}

void AdmobManager::HandleRewardedAdLoaded() {
  Debug::Log("Reward ad Succeeded to load");
  isLoadingReward = false;
  OnNextFrame([this] {
    // Nobody is waiting, so the video stays loaded for the next tap.
    if (!doDisplayLoadingRewardedAd) return;
    // The player's tap may have shown this very video in the frame its answer came: showing it
    // again would find it spent and put up a loading dialog that nothing takes away.
    if (isShowingReward || !rewardedAd || !rewardedAd->IsLoaded()) return;
    doDisplayLoadingRewardedAd = false;
    DeleteAdLoadingCanvas();
    // Goes back through the normal show path with the remembered target; it sets the waiting mark
    // again, which stays until the video closes.
    RewardBasedVideoShow(rewardTargetType);
  });
}

void AdmobManager::HandleRewardedAdFailedToLoad(const PA::AdError* error) {
  Debug::Log("Reward ad failed to load: " + Message(error));
  isLoadingReward = false;
  OnNextFrame([this] { RewardRetryDecision(); });
}

// Decides what follows a failed load. With a player waiting, the loading dialog stays up between
// attempts and giving up is announced; a preload retries and stops silently. Both use the same
// counter. With a maximum of 2, for example, the first two failures each schedule a retry after 3
// s and raise the count to 2, and the third failure ends it.
void AdmobManager::RewardRetryDecision() {
  if (doDisplayLoadingRewardedAd) {
    preloadRetrying = false;
    if (!InternetReachable()) {
      Debug::Log("Network is not reachable");
      DeleteAdLoadingCanvas();
      DisplayNetworkErrorCanvas();
      doDisplayLoadingRewardedAd = false;
      retryCountOfRewardLoading = 0;
      EndRewardWait();
      return;
    }
    if (retryCountOfRewardLoading >= retryMaxCountOfRewardLoading) {
      Debug::Log("No more retry");
      GiveUpRewardWait();
      return;
    }
    DisplayAdLoadingCanvas();
    ++retryCountOfRewardLoading;
    Platform::Rx::StartTimer(*this, kRewardRetryDelay, [this] { RequestRewardBasedVideo(); });
    return;
  }
  if (retryCountOfRewardLoading >= retryMaxCountOfRewardLoading) {
    Debug::Log("No more retry");
    // Back to zero, so the next request has its full number of retries.
    retryCountOfRewardLoading = 0;
    preloadRetrying = false;
    return;
  }
  ++retryCountOfRewardLoading;
  preloadRetrying = true;
  // The handle is kept so that a player's request can cancel this retry and start its own count.
  preloadRetry = Platform::Rx::StartTimer(*this, kRewardRetryDelay, [this] {
    // Cleared once the timer fires, since there is no longer a pending retry to cancel.
    preloadRetrying = false;
    RequestRewardBasedVideo();
  });
}

// Ends a player's wait without a video: listeners are told, the failure dialog takes the place of
// the loading one, and counters and time limit are reset for the next tap.
void AdmobManager::GiveUpRewardWait() {
  doDisplayLoadingRewardedAd = false;
  failToLoadVideoAdSubject.OnNext();
  DeleteAdLoadingCanvas();
  DisplayFailedToGetAdCanvas();
  retryCountOfRewardLoading = 0;
  EndRewardWait();
}

void AdmobManager::StartRewardWaitLimit() {
  // A limit already running is left as it is, so retries do not extend the wait: if a show fails
  // at 12 s and calls this again, the limit still falls at 15 s.
  if (!rewardWaitLimit.IsDisposed()) return;
  rewardWaitLimit = Platform::Rx::StartTimer(*this, kRewardWaitLimit, [this] {
    // The waiting mark stays set while a video plays, so the showing flag must be checked too, or
    // the limit would give up in the middle of a video.
    if (!doDisplayLoadingRewardedAd || isShowingReward) return;
    Debug::Log("Reward ad took too long to load");
    // A load that hangs is dropped, so the next request starts a fresh one.
    if (isLoadingReward && rewardedAd) {
      rewardedAd->Destroy();
      rewardedAd.reset();
      // A destroyed advert sends no more events, so no handler would clear this flag, and later
      // requests would all return early.
      isLoadingReward = false;
    }
    GiveUpRewardWait();
  });
}

// Called wherever a wait ends, whether by a closed video, by giving up or by a missing network, so
// neither the time limit nor the show count leaks into the next one.
void AdmobManager::EndRewardWait() {
  rewardWaitLimit.Dispose();
  retryCountOfRewardShowing = 0;
}

void AdmobManager::HandleRewardedAdOpening() {
  isWatchingAd = true;
  // Set in the event itself, not a frame later, so that queued actions and retries coming due
  // already see the video on screen.
  isShowingReward = true;
}

void AdmobManager::HandleRewardedAdFailedToShow(const PA::AdError* error) {
  OnNextFrame([this, message = Message(error)] {
    Debug::Log("Reward ad failed to Show: " + message);
    // Undoes the pause made just before Show.
    BGMPlay();
    // Shows that keep failing get the retries of failed loads, not an endless loop.
    if (retryCountOfRewardShowing >= retryMaxCountOfRewardLoading) {
      Debug::Log("No more retry");
      GiveUpRewardWait();
      return;
    }
    ++retryCountOfRewardShowing;
    DisplayAdLoadingCanvas();
    StartRewardWaitLimit();
    RequestRewardBasedVideo();
  });
}

void AdmobManager::HandleUserEarnedReward(const PA::Reward&) {
  // The reward is announced when it is earned, not when the video closes; closing early sends the
  // close notice without it.
  OnNextFrame([this] {
    Debug::Log("Finish reward ad");
    compWatchVideoAdSubject.OnNext(rewardTargetType);
  });
}

void AdmobManager::HandleRewardedAdClosed() {
  Debug::Log("Close reward ad");
  // Cleared before the reload below, so that the next video is only preloaded and does not start
  // by itself.
  doDisplayLoadingRewardedAd = false;
  isShowingReward = false;
  OnNextFrame([this] {
    // The video has ended the wait, so its limit and show count go before listeners hear of the
    // close and may ask for another.
    EndRewardWait();
    BGMPlay();
    closeVideoAdSubject.OnNext();
    RequestRewardBasedVideo();
  });
}

// --- dialogs -----------------------------------------------------------------------------------

void AdmobManager::DisplayAdLoadingCanvas() { DisplayDialog(*world, kAdLoading, _adLoadingCanvasPrefab); }
void AdmobManager::DeleteAdLoadingCanvas() { DeleteDialog(*world, kAdLoading); }
void AdmobManager::DisplayFailedToGetAdCanvas() { DisplayDialog(*world, kFailedToGetAd, _failedToGetAdCanvasPrefab); }
// The reward flow takes away the loading dialog by itself, but leaves this one and the network one
// to a caller.
void AdmobManager::DeleteFailedToGetAdCanvas() { DeleteDialog(*world, kFailedToGetAd); }
void AdmobManager::DisplayNetworkErrorCanvas() { DisplayDialog(*world, kNetworkError, _networkErrorCanvasPrefab); }
void AdmobManager::DeleteNetworkErrorCanvas() { DeleteDialog(*world, kNetworkError); }

}  // namespace Brennik::Scripts::Ads
