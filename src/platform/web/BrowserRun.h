#pragma once
#include <functional>

#include "platform/data/ComponentRegistry.h"

namespace Brennik::Platform {
class ScriptCommands;
}

namespace Brennik::Platform::Web {

// What the game hands the browser: its component types and its play-script commands.
struct BrowserGame {
  std::function<void(ComponentRegistry&)> registerComponents;
  std::function<void(ScriptCommands&)> registerScriptCommands;
};

// Starts the game on the page's canvas and hands its frames to the browser. The page's address
// chooses: "scene=NAME" the start scene, "script" a run driven line by line by a play-script
// driver (scripts/web-play) on the manual clock, "persist=0" a data folder that is not kept.
// Returns 1 when the game cannot start (the page shows why); otherwise the run outlives main.
int RunInBrowser(BrowserGame game);

}  // namespace Brennik::Platform::Web
