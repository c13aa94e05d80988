#pragma once
#include "state/StateName.h"

namespace Brennik::Scripts::Room {

// A puzzle as room objects see it: judge the puzzle after the input `stateName` was made.
class IMysteryBase {
 public:
  virtual ~IMysteryBase() = default;
  virtual void TryClearMystery(State::StateName stateName) = 0;
};

}  // namespace Brennik::Scripts::Room
