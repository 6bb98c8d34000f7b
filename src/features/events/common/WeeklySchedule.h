// When a weekly event runs. All dates are the server's universal time.
#pragma once

#include "engine/values/DateTime.h"

namespace rummage {

/// One run of an event.
struct TimingData {
    /// Both ends count.
    bool Contains(DateTime time) const { return startTime <= time && time <= endTime; }
    TimeSpan length() const { return endTime - startTime; }
    auto operator<=>(const TimingData&) const = default;

    DateTime startTime;
    DateTime endTime;
};

struct WeeklySchedule {
    /// The window that is open at `now`, or else the next. At its very end a window gives way to the next.
    TimingData CurrentOrNext(DateTime now) const;
    /// The first window that has not begun.
    TimingData Next(DateTime now) const;

    DayOfWeek day = DayOfWeek::MONDAY;
    int startHour = 0;
    /// A week at most.
    TimeSpan duration;
    /// Minutes and seconds past the start hour at which it opens.
    TimeSpan startPastHour{};
};

} // namespace rummage
