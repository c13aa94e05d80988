#pragma once
#include <functional>
#include <string>

#include "mystery/RegisterMystery.h"
#include "platform/core/World.h"
#include "rooms/RoomsHarness.h"

namespace Brennik::Scripts::Testing {

inline Brennik::Testing::Harness::Options MysteryOptions() {
  return RoomsOptions([](Platform::ComponentRegistry& r) { RegisterMysteryComponents(r); });
}

// Steps frame by frame until `done` holds, at most `limit` seconds; the game time of the frame in
// which it first held, or -1.
inline double StepUntil(Brennik::Testing::Harness& h, const std::function<bool()>& done, double limit = 10) {
  for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
    h.Step(1);
    if (done()) return h.world().time().time;
  }
  return -1;
}

}  // namespace Brennik::Scripts::Testing
