/*
 * Makes AudioManager available to the component registry under the name "AudioManager", the one
 * component registered here.
 */
#include "audio/RegisterAudio.h"

#include "audio/AudioManager.h"
#include "platform/data/ComponentRegistry.h"

namespace Brennik::Scripts {

void RegisterAudioComponents(Platform::ComponentRegistry& registry) {
  registry.Add<Audio::AudioManager>("AudioManager");
}

}  // namespace Brennik::Scripts
