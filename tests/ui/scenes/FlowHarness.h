#pragma once
#include <string>

#include "audio/RegisterAudio.h"
#include "platform/core/World.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "state/InputManager.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/scenes/RegisterUiScenes.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Testing {

// The flow fixtures (tests/fixtures/flow) with the game core and the scene-flow components.
inline Harness::Options FlowOptions() {
  Harness::Options o;
  o.assets = std::string(MOOCAFE_FIXTURES_DIR) + "/flow";
  o.registerComponents = [](Platform::ComponentRegistry& r) {
    Scripts::RegisterStateComponents(r);
    Scripts::RegisterAudioComponents(r);
    Scripts::RegisterUiTweenComponents(r);
    Scripts::RegisterUiButtonsComponents(r);
    Scripts::RegisterUiScenesComponents(r);
  };
  return o;
}

inline bool IsLoadingScene() { return Scripts::State::InputManager::Instance()->IsLoadingScene(); }

inline Platform::GameObject* LoadingPanelOf(Harness& h) { return h.world().FindWithTag("LoadingPanel"); }

// How often a clip was started.
inline int Plays(Harness& h, const std::string& clip) { return h.audio().PlayCount(clip); }

// Clock time of the latest start of a clip, or -1.
inline double LastPlay(Harness& h, const std::string& clip) {
  double t = -1;
  for (const auto& p : h.audio().plays())
    if (p.clip == clip) t = p.time;
  return t;
}

inline const std::string& SceneName(Harness& h) { return h.world().sceneManager().activeSceneName(); }

// Steps until `done` holds, at most `seconds`; false if it never did.
template <class F>
bool StepUntil(Harness& h, F done, double seconds = 10) {
  for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) h.Step();
  return done();
}

}  // namespace Brennik::Testing
