// The debug pages' one way of moving the game's time: the server clock's tester offset. An absolute jump lands on an
// instant whatever offset was set before; a relative one shifts the clock from where it stands.
#pragma once

#include "engine/values/DateTime.h"

#include <functional>
#include <string>

namespace rummage {

namespace DebugClockJump {

/// No event lies before this: an earlier target is a date that was never set, or a span counted from one.
inline const DateTime EARLIEST{2000, 1, 1};

/// The toast of a "Start New" whose feature scheduled nothing.
inline constexpr const char* START_NOT_CORRECT = "The next event start time is not correct";

/// Puts the clock at `target`: the offset to zero, then to the target minus that reading. False, leaving the clock
/// alone, for a target before EARLIEST, which the stored offset could not bring back after a restart.
bool JumpTo(DateTime target);

/// Adds `span` to the offset.
void JumpBy(TimeSpan span);

/// The clock to real time.
void Reset();

/// What a "Start New" does once its feature has scheduled a window starting at `start`: the clock to real time, and
/// then to `start` as the feature's own clock `eventNow` reads it (the server clock when none is given). For an unset
/// start it says so by `toast` and leaves the clock at real time.
bool StartNewAt(DateTime start, const std::function<void(const std::string&)>& toast,
    const std::function<DateTime()>& eventNow = {});

} // namespace DebugClockJump

} // namespace rummage
