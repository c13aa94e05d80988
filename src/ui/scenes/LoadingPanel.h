#pragma once
#include "state/Singleton.h"

namespace Brennik::Scripts::UI::Scenes {

// Marks the root of the loading canvas: the one copy survives the change of scene and the new
// scene's manager hides and destroys it. A second copy alive at the same time removes itself.
// When the scene it covers cannot be read, the cover goes and the scene flag is lowered, so the
// old scene can be used again.
class LoadingPanel : public State::Singleton<LoadingPanel> {
 public:
  void Awake() override;
  void Start() override { SetPersistentSingleton(); }
};

}  // namespace Brennik::Scripts::UI::Scenes
