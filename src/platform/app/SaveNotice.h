#pragma once

namespace Brennik::Platform {
class World;

// Tells the player, on screen for a few seconds, that progress cannot be kept (a save file the
// game may only read); logged as a warning too. The notice takes no touches.
void ShowSaveNotice(World& world);

}  // namespace Brennik::Platform
