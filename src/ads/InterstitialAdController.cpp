#include "ads/InterstitialAdController.h"

#include "ads/AdmobManager.h"
#include "platform/core/Debug.h"

namespace Brennik::Scripts::Ads {

void InterstitialAdController::OnApplicationPause(bool pauseStatus) {
  Platform::Debug::Log(std::string("pauseStatus : ") + (pauseStatus ? "True" : "False"));
  if (pauseStatus) return;
  AdmobManager* admob = AdmobManager::Instance();
  if (!admob) return;
  // The focus came and went while an advert is up: its own return is still to come.
  if (admob->fullScreenAdOnScreen()) return;
  // The pause came from a full-screen advert: no interstitial follows it.
  if (admob->isWatchingAd.exchange(false)) return;
  admob->InterstitialShow();
}

}  // namespace Brennik::Scripts::Ads
