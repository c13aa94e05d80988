#pragma once
#include <map>
#include <string>

namespace Brennik::Platform::Ads {

// A request with no options (targeting and extras are not used by the game).
struct AdRequest {};

// Width and height in screen pixels.
struct AdSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top = 0, Bottom = 1 };

// What a failed load or show reports.
struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

struct Reward {
  std::string type;
  double amount = 0;
};

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
  AdapterState initializationState = AdapterState::NotReady;
  std::string description;
};

// The completion of initialisation: adapter name to status, in name order.
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;
  const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters; }
};

// "{name: Ready (description), ...}": the text form logged after initialisation.
std::string ToString(const InitializationStatus& status);

}  // namespace Brennik::Platform::Ads
