#pragma once
#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::MainGame {

// The exit of the café: stops the music, plays the exit sound and, a second after the loading
// canvas has appeared, loads the clear scene. Not a button: no click sound, no punch.
class ClearDoor : public Platform::Component {
 public:
  Platform::Template _loadingCanvasPrefab;
  Platform::AudioClip _exitClip;
  static void Fields(Platform::FieldList<ClearDoor>& f) {
    f.Add("_loadingCanvasPrefab", &ClearDoor::_loadingCanvasPrefab).Add("_exitClip", &ClearDoor::_exitClip);
  }
  void Start() override;

 private:
  void OnClick();
};

}  // namespace Brennik::Scripts::UI::MainGame
