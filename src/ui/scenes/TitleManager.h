#pragma once
#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::Title {

// The title scene: starts its music and takes away the loading canvas that led here.
class TitleManager : public Platform::Component {
 public:
  Platform::AudioClip _bgmAudioClip;
  static void Fields(Platform::FieldList<TitleManager>& f) { f.Add("_bgmAudioClip", &TitleManager::_bgmAudioClip); }
  void Start() override;
};

}  // namespace Brennik::Scripts::UI::Title
