/*
 * Writes the adapter statuses as one line of text in name order; a ready adapter "A" without a
 * description gives "{A: Ready}", and no adapters give "{}".
 */
#include "platform/ads/AdTypes.h"

namespace Brennik::Platform::Ads {

std::string ToString(const InitializationStatus& status) {
  std::string out = "{";
  bool first = true;
  for (const auto& [name, s] : status.adapters) {
    if (!first) out += ", ";
    first = false;
    out += name + ": " + (s.initializationState == AdapterState::Ready ? "Ready" : "NotReady");
    if (!s.description.empty()) out += " (" + s.description + ")";
  }
  return out + "}";
}

}  // namespace Brennik::Platform::Ads
