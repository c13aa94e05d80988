#pragma once
#include <string>

namespace Brennik::Platform {

// The last line of a scripted run: how many frames ran, the game time they make and how much
// faster than real time the run was, e.g. "played 2940 frames, 49.0 s of game time in 0.09 s:
// 540x real time".
std::string PlaySummary(long frames, double gameSeconds, double wallSeconds);

}  // namespace Brennik::Platform
