#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Disposable.h"
#include "state/StateName.h"

namespace Brennik::Platform {
class Component;
}

namespace Brennik::Scripts::Mystery {

// The clear sequence every puzzle shares: its log line (if it has one), input closed, the clear
// sounds through `continuousPlayback`, then the solved flag written and saved, input opened and
// the MoveHandler on the puzzle's own object asked to move. `onPlaying(true/false)` brackets the
// time input is closed by the puzzle.
void RunClearSequence(Platform::Component& puzzle, State::StateName misteryName,
                      std::optional<std::string_view> clearLog,
                      const std::function<void(std::function<void()>)>& continuousPlayback,
                      const std::function<void(bool)>& onPlaying);

// A complete answer, the same for every puzzle: "Complete" logged, room moves held while `waiting`
// for 0.8 s (through the puzzle's DelayMethod), then moves allowed again and `clearMystery` run.
Platform::Disposable WaitThenClear(bool& waiting,
                                   const std::function<Platform::Disposable(float, std::function<void()>)>& delayMethod,
                                   std::function<void()> clearMystery);

// The gate's flags a puzzle holds while it waits or plays, given back when the puzzle goes
// before it is done (a room move during the wait), so that moves and input are not lost for good.
void ReleasePuzzleHolds(bool waiting, bool playing);

}  // namespace Brennik::Scripts::Mystery
