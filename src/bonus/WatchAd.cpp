/*
 * Plays a rewarded video on a click and unlocks the bonus once the reward arrives. The click only
 * asks for the video; the outcome comes back through the subscriptions made in Start.
 */
#include "bonus/WatchAd.h"

#include "ads/AdmobManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "state/SaveAccess.h"
#include "ui/scenes/Panels.h"
#include "ui/scenes/Require.h"

namespace Brennik::Scripts::UI::Title::AdForOmake {
using namespace Platform;

void WatchAd::Start() {
  ButtonBase::Start();
  auto& ads = Require(Ads::AdmobManager::Instance(), "AdmobManager");
  ads.OnCompWatchVideoAd()
      .Subscribe([this](const Ads::RewardTargetType& rtt) { OnCompWatchAd(rtt); })
      .AddTo(gameObject());
  // A failed or closed video leaves the offer open as it is.
  ads.OnFailToLoadWatchVideoAd().Subscribe([] {}).AddTo(gameObject());
  ads.OnCloseVideoAd().Subscribe([] {}).AddTo(gameObject());
}

void WatchAd::OnButtonClick() {
  Require(Ads::AdmobManager::Instance(), "AdmobManager").RewardBasedVideoShow(Ads::RewardTargetType::ReleaseOmake);
}

void WatchAd::OnCompWatchAd(Ads::RewardTargetType rewardTargetType) {
  if (rewardTargetType != Ads::RewardTargetType::ReleaseOmake) return;
  // Saved before the hiding animation begins, so the unlock does not depend on the canvas lasting
  // until the callback.
  State::SaveGameState(State::GameStateName::IsUnlockedOmake, true);
  GameObject& root = Panels::RootOf(*this);
  Ref<WatchAd> self(this);
  Ref<GameObject> rootRef(&root);
  // Both objects are checked again when the callback runs. The explanation is created before the
  // root is destroyed, because the button that creates it sits inside that root.
  Panels::FirstChildTween(root).StartHidingTweens([self, rootRef] {
    if (self) Panels::Create(*self.Get(), self->_explainForOmakeCanvasPrefab, "_explainForOmakeCanvasPrefab");
    if (auto* o = rootRef.Get()) o->world().Destroy(o);
  });
}

}  // namespace Brennik::Scripts::UI::Title::AdForOmake
