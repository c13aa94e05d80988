#pragma once
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brennik::Platform {
class World;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game may ask of the app around it: settings, the data folder, the network, URLs,
// screenshots and the keyboard. One per world, filled by the Application.
class AppContext {
 public:
  explicit AppContext(World&) {}

  // Settings from assets/settings.json (and --settings); a missing key gives the fallback.
  std::string SettingString(const std::string& key, const std::string& fallback = "") const;
  bool SettingBool(const std::string& key, bool fallback = false) const;
  double SettingNumber(const std::string& key, double fallback = 0) const;
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();

  std::filesystem::path persistentDataPath;
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

  // Opens only https: addresses; false (and a warning) for anything else.
  bool OpenURL(const std::string& url) const;
  std::function<bool(const std::string&)> openUrl;
  // Saves the next presented frame as a PNG.
  std::function<bool(const std::filesystem::path&)> captureScreenshot;

  // Keys pressed since the previous frame ('Q', 'P', ...).
  bool GetKeyDown(int key) const { return keysDown.count(key) > 0; }
  std::set<int> keysDown;

  // The pointer's presses and releases of this frame, in order, in screen pixels: for drawn
  // buttons of developer aids that must work whatever the event system does.
  struct PointerPress {
    bool down;
    float x, y;
  };
  std::vector<PointerPress> pointerPresses;

  bool isHeadless = false;
};

}  // namespace Brennik::Platform
