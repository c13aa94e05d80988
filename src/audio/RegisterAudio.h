/*
 * Declares the audio registration function, forward-declaring ComponentRegistry so that includers
 * don't need its header.
 */
#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// AudioManager.
void RegisterAudioComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
