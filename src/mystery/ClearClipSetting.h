#pragma once
#include <functional>
#include <vector>

#include "platform/data/Codec.h"

namespace Brennik::Platform {
class Component;
}

namespace Brennik::Scripts::Mystery {

// One sound of a puzzle's clear sequence and the time to the next one (or, for the last, to the
// end of the sequence).
struct ClearClipSetting {
  Platform::AudioClip clearClip;
  float clearClipTime = 0;

  static void Fields(Platform::FieldList<ClearClipSetting>& f) {
    f.Add("clearClip", &ClearClipSetting::clearClip).Add("clearClipTime", &ClearClipSetting::clearClipTime);
  }
};

// Starts each clip as a one-shot at the sum of the times before it (the first at 0 s, so a long
// clip overlaps the next), then calls `onCompedAction` at the sum of all times. Every timer is
// bound to the owner's object: destroying it cancels what has not fired.
void PlayClipsInTurn(Platform::Component& owner, const std::vector<ClearClipSetting>& settings,
                     std::function<void()> onCompedAction);

}  // namespace Brennik::Scripts::Mystery
