/*
 * Schedules all clips and the final callback up front as separate timers, so no clip waits for
 * another to finish.
 */
#include "mystery/ClearClipSetting.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/Component.h"
#include "platform/rx/Scheduler.h"

namespace Brennik::Scripts::Mystery {

void PlayClipsInTurn(Platform::Component& owner, const std::vector<ClearClipSetting>& settings,
                     std::function<void()> onCompedAction) {
  // Times 0.5 and 1.0 start clips at 0 and 0.5 and the callback at 1.5; an empty list still calls
  // back, at 0.
  double t = 0;
  for (const auto& setting : settings) {
    Platform::Rx::StartTimer(
        owner, t, [clip = setting.clearClip] { Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(clip); });
    t += setting.clearClipTime;
  }
  Platform::Rx::StartTimer(owner, t, [done = std::move(onCompedAction)] {
    if (done) done();
  });
}

}  // namespace Brennik::Scripts::Mystery
