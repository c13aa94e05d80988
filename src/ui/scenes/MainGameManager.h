#pragma once
#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::MainGame {

// The main-game scene: starts its music, takes away the loading canvas, opens the input and shows
// the tutorial until it has been watched to its end once.
class MainGameManager : public Platform::Component {
 public:
  Platform::Template _howToCanvasPrefab;
  Platform::AudioClip _bgmAudioClip;
  static void Fields(Platform::FieldList<MainGameManager>& f) {
    f.Add("_howToCanvasPrefab", &MainGameManager::_howToCanvasPrefab)
        .Add("_bgmAudioClip", &MainGameManager::_bgmAudioClip);
  }
  void Start() override;

 private:
  void JudgeDisplayTutorial();
};

}  // namespace Brennik::Scripts::UI::MainGame
