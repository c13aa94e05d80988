#pragma once
#include <vector>

#include "platform/data/Codec.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Room {

// A state condition: holds when allStates[stateName] equals stateNum.
struct StateSet {
  State::StateName stateName = State::StateName::NoSet;
  int stateNum = 0;

  static void Fields(Platform::FieldList<StateSet>& f) {
    f.Add("stateName", &StateSet::stateName).Add("stateNum", &StateSet::stateNum);
  }
};

// Every condition holds (an empty list holds).
bool HoldsAll(const std::vector<StateSet>& sets);
// An OR of ANDs: at least one inner list holds. An empty inner list holds; an empty outer list
// does not.
bool HoldsAny(const std::vector<std::vector<StateSet>>& sets);

}  // namespace Brennik::Scripts::Room
