#include "platform/headless/PlaySummary.h"

#include <cstdio>

namespace Brennik::Platform {

std::string PlaySummary(long frames, double gameSeconds, double wallSeconds) {
  char ratio[32] = "-";
  // A run too short for the clock to see has no meaningful ratio.
  if (wallSeconds > 0) {
    const double r = gameSeconds / wallSeconds;
    std::snprintf(ratio, sizeof ratio, r >= 10 ? "%.0fx" : "%.1fx", r);
  }
  char line[160];
  std::snprintf(line, sizeof line, "played %ld frames, %.1f s of game time in %.2f s: %s real time", frames,
                gameSeconds, wallSeconds, ratio);
  return line;
}

}  // namespace Brennik::Platform
