/*
 * Turns taps on a view into advert requests: each Start hangs a click listener on its game object
 * through OnClick. The manager is looked up when the tap comes, so a tap while there is none does
 * nothing.
 */
#include "ads/AdTestViews.h"

#include "ads/AdmobManager.h"
#include "platform/input/EventTrigger.h"
#include "state/EventTriggerExtension.h"

namespace Brennik::Scripts::Ads {
namespace {

void OnClick(Platform::Component& c, std::function<void(AdmobManager&)> action) {
  State::EventTriggerExtension::AddEventListener(*c.gameObject(), Platform::EventTriggerType::PointerClick,
                                                 [action = std::move(action)] {
                                                   if (auto* admob = AdmobManager::Instance()) action(*admob);
                                                 });
}

}  // namespace

void ViewBannerTest::Start() {
  OnClick(*this, [](AdmobManager& m) { m.ShowBanner(BannerPos::Bottom); });
}

void ViewInterstitialTest::Start() {
  OnClick(*this, [](AdmobManager& m) { m.InterstitialShow(); });
}

void ViewRewardTest::Start() {
  // The reward target is read at the tap, through a reference that is checked first.
  Platform::Ref<ViewRewardTest> self(this);
  OnClick(*this, [self](AdmobManager& m) {
    if (self) m.RewardBasedVideoShow(self->_rewardTargetType);
  });
}

}  // namespace Brennik::Scripts::Ads
