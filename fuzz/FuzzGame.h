#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace Brennik::Platform {
class Application;
class HeadlessBackend;
class KeyValueStore;
}  // namespace Brennik::Platform

// What every fuzz target shares: one headless backend for the process, a fresh game run per
// input, and a private scratch folder.
namespace Brennik::Fuzz {

// The project's assets folder (the one the build was made from).
std::filesystem::path ProjectAssets();
// A folder of this process under the temporary folder, created once.
const std::filesystem::path& Scratch();
// Writes bytes to a file (its folders created).
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::string_view AsText(const std::uint8_t* data, std::size_t size);

Platform::HeadlessBackend& Backend();
// A run of the game with every component registered, on `store` (null: SQLite in `dataPath`).
std::unique_ptr<Platform::Application> NewApp(const std::filesystem::path& assets, const std::string& scene,
                                              std::shared_ptr<Platform::KeyValueStore> store,
                                              const std::filesystem::path& dataPath = {});
void Frames(Platform::Application& app, int count);
void TapAt(Platform::Application& app, Platform::Vector2 screen);
// A few taps spread over the screen (arrows, the middle, the item bar, the menu), with frames between.
void TapAround(Platform::Application& app);

// Aborts on a log line of error level from now on (the sanitizers' report then names it):
// saved data, however bad, must take the damage path.
void AbortOnLoggedErrors();

}  // namespace Brennik::Fuzz
