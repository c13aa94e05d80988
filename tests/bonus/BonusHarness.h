/*
 * Gives the bonus tests a harness set up with the flow fixtures and the components they need, plus
 * short helpers to tap, wait and look up objects by name.
 */
#pragma once
#include <string>

#include "ads/RegisterAds.h"
#include "audio/RegisterAudio.h"
#include "bonus/RegisterBonus.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Testing {

inline Harness::Options BonusOptions() {
  Harness::Options o;
  o.assets = std::string(MOOCAFE_FIXTURES_DIR) + "/flow";
  o.registerComponents = [](Platform::ComponentRegistry& r) {
    Scripts::RegisterStateComponents(r);
    Scripts::RegisterAudioComponents(r);
    Scripts::RegisterUiTweenComponents(r);
    Scripts::RegisterUiButtonsComponents(r);
    Scripts::RegisterAdsComponents(r);
    Scripts::RegisterBonusComponents(r);
  };
  return o;
}

inline int Plays(Harness& h, const std::string& clip) { return h.audio().PlayCount(clip); }

// False both when no object has the name and when it exists but is inactive, so a false result
// does not prove that the object is there.
inline bool Shown(Harness& h, const std::string& name) {
  auto* o = h.world().Find(name, true);
  return o && o->activeInHierarchy();
}

inline int CountNamed(Harness& h, const std::string& name) {
  return static_cast<int>(h.world().FindAll(name, true).size());
}

// Taps and waits until input is open again.
inline void TapAndSettle(Harness& h, const std::string& name) {
  // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
  ASSERT_TRUE(h.Tap(name)) << name;
  ASSERT_TRUE(h.WaitInput(3)) << name;
  h.Step();  // end-of-frame destruction of what was closed
}

}  // namespace Brennik::Testing
