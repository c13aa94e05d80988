#pragma once

namespace Brennik::Platform {

// Keeps SDL2_image and SDL2_ttf initialised while any holder lives (backends may come and go
// within one process, as in tests).
class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace Brennik::Platform
