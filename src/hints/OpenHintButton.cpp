/*
 * Decides on each tap whether the current topic's hint or answer opens at once or a rewarded video
 * has to come first. ViewHint reads the release flag from HintReleaseManager and calls either
 * OpenHintPanel or PlayVideoAd. After a video the ad manager's completion event, subscribed to in
 * Start, leads through OnCompWatchAd to the same OpenHintPanel, which sets and saves the flag. The
 * button keeps no copy of the flag or the topic but asks the managers each time.
 */
#include "hints/OpenHintButton.h"

#include <stdexcept>
#include <string>

#include "ads/AdmobManager.h"
#include "hints/HintManager.h"
#include "hints/HintReleaseManager.h"
#include "hints/TestManager.h"
#include "platform/core/Debug.h"

namespace Brennik::Scripts::Hint {
namespace {

// The managers of the main-game scene; a scene without them is broken editor data.
template <class T>
T& Require(T* service, const char* name) {
  if (!service) throw std::logic_error(std::string("OpenHintButton: the scene has no ") + name);
  return *service;
}
HintManager& Hints() { return Require(HintManager::Instance(), "HintManager"); }
HintReleaseManager& Release() { return Require(HintReleaseManager::Instance(), "HintReleaseManager"); }

}  // namespace

void OpenHintButton::Start() {
  ButtonBase::Start();
  if (auto* admob = Ads::AdmobManager::Instance()) {
    // The subscription is tied to the game object, so the callback holds a Ref and tests that this
    // component is still there.
    Platform::Ref<OpenHintButton> self(this);
    admob->OnCompWatchVideoAd()
        .Subscribe([self](const Ads::RewardTargetType& t) {
          if (self) self->OnCompWatchAd(t);
        })
        .AddTo(gameObject());
    admob->OnFailToLoadWatchVideoAd().Subscribe([] {}).AddTo(gameObject());
    admob->OnCloseVideoAd().Subscribe([] {}).AddTo(gameObject());
  }
  ChangeAdImage();
}

int OpenHintButton::CurrentFlag() const {
  const HintName current = Hints().GetCurrenHintName();
  auto& release = Release();
  return hintButtonType == HintButtonType::Answer ? release.answerReleaseStates.Get(current)
                                                  : release.hintReleaseStates.Get(current);
}

void OpenHintButton::ChangeAdImage() {
  // Only flag 0 shows the video icon.
  if (auto* icon = adImageObj.Get()) icon->SetActive(CurrentFlag() == 0);
}

void OpenHintButton::ViewHint() {
  const HintName current = Hints().GetCurrenHintName();
  Platform::Debug::Log("Target Hint Name : " + std::string(Platform::EnumName(current, "hintName")));
  auto* test = TestManager::Instance();
  // Test mode skips the flag check, but OpenHintPanel still writes and saves flag 1 for the topic.
  if (!(test && test->isTestMode) && CurrentFlag() == 0) {
    PlayVideoAd();
    return;
  }
  OpenHintPanel();
}

void OpenHintButton::PlayVideoAd() {
  auto* admob = Ads::AdmobManager::Instance();
  if (!admob) return;
  admob->RewardBasedVideoShow(hintButtonType == HintButtonType::Hint ? Ads::RewardTargetType::WatchHint
                                                                     : Ads::RewardTargetType::WatchAnswer);
}

void OpenHintButton::OnCompWatchAd(Ads::RewardTargetType rewardTargetType) {
  // Each button hears every completed video, so a WatchAnswer reward must open the panel from the
  // Answer button only.
  if ((rewardTargetType == Ads::RewardTargetType::WatchHint && hintButtonType == HintButtonType::Hint) ||
      (rewardTargetType == Ads::RewardTargetType::WatchAnswer && hintButtonType == HintButtonType::Answer))
    OpenHintPanel();
}

void OpenHintButton::OpenHintPanel() {
  auto& hints = Hints();
  auto& release = Release();
  if (hintButtonType == HintButtonType::Answer) {
    Platform::Debug::Log("OpenAnswerPanel");
    // The panel is created before the flag is written: if creation throws, the topic stays
    // unreleased.
    hints.CreateAnswerUI(hints.GetCurrenHintName());
    release.answerReleaseStates[hints.GetCurrenHintName()] = 1;
    release.SaveAnswerReleaseStates();
  } else {
    Platform::Debug::Log("OpenHintPanel");
    hints.CreateHintUI(hints.GetCurrenHintName());
    release.hintReleaseStates[hints.GetCurrenHintName()] = 1;
    release.SaveHintReleaseStates();
  }
  if (auto* icon = adImageObj.Get()) icon->SetActive(false);
}

}  // namespace Brennik::Scripts::Hint
