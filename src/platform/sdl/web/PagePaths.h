#pragma once

namespace Brennik::Platform::Web {

// The page's file system, as the build lays it out (src/CMakeLists.txt) and shell/pre.js mounts it.
constexpr const char* kAssets = "/assets";                // the assets folder, preloaded
constexpr const char* kBundledFont = "/fonts/moocafe-ja.ttf";  // the Japanese font cut to the game's texts
constexpr const char* kDataFolder = "/save";              // IndexedDB, filled before main starts
constexpr const char* kScreenshots = "/shots";            // a play script's screenshots, taken out by the driver

}  // namespace Brennik::Platform::Web
