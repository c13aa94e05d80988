/*
 * Tests state conditions against the StateManager's current values. HoldsAny hands each inner list
 * to HoldsAll and stops at the first that holds.
 */
#include "rooms/StateSet.h"

#include <algorithm>

#include "items/Require.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Room {

bool HoldsAll(const std::vector<StateSet>& sets) {
  // Answered before the manager is fetched, so an empty list needs no StateManager.
  if (sets.empty()) return true;
  auto& states = Item::Require(State::StateManager::Instance()).allStates;
  return std::all_of(sets.begin(), sets.end(),
                     [&](const StateSet& s) { return states.Get(s.stateName) == s.stateNum; });
}

bool HoldsAny(const std::vector<std::vector<StateSet>>& sets) {
  return std::any_of(sets.begin(), sets.end(), [](const std::vector<StateSet>& inner) { return HoldsAll(inner); });
}

}  // namespace Brennik::Scripts::Room
