#pragma once
#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::Clear {

// The clear scene: starts its music, takes away the loading canvas and opens the input again.
class ClearManager : public Platform::Component {
 public:
  Platform::AudioClip _bgmAudioClip;
  static void Fields(Platform::FieldList<ClearManager>& f) { f.Add("_bgmAudioClip", &ClearManager::_bgmAudioClip); }
  void Start() override;
};

}  // namespace Brennik::Scripts::UI::Clear
