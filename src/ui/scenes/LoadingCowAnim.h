#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "platform/render/Image.h"

namespace Brennik::Scripts::UI::Scenes {

// The cow of the loading canvas: its picture alternates between two sprites every 500 ms,
// starting with the second.
class LoadingCowAnim : public Platform::Component {
 public:
  Platform::Sprite _cow1;
  Platform::Sprite _cow2;
  Platform::Ref<Platform::Image> cowImage;
  bool doUseFirstIcon = false;

  static void Fields(Platform::FieldList<LoadingCowAnim>& f) {
    f.Add("_cow1", &LoadingCowAnim::_cow1).Add("_cow2", &LoadingCowAnim::_cow2);
  }

  void Start() override;

 private:
  void Tick();
};

}  // namespace Brennik::Scripts::UI::Scenes
