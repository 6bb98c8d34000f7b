// A weekly slot in which a general store sale may start: a weekday and an hour of server universal time.
#pragma once

#include "engine/values/DateTime.h"

#include <string>

namespace rummage {

struct GeneralStoreSalePreDefinedEntry {
    enum class ERelativeToTimePoint { BEFORE_OR_EQUAL, AFTER, CLOSEST };

    static constexpr int HOURS_IN_DAY = 24;
    static constexpr int HOURS_IN_WEEK = 168;

    std::string id{};
    bool enabled = false;
    int startDay = 0; ///< 0 is Sunday.
    int startHour = 0;
    TimeSpan saleDuration{};
    int percentMoreCoins = 0;
    /// Until the next slot starts. A sale begins only while the whole of it fits into the round.
    TimeSpan roundDuration = TimeSpan::FromHours(HOURS_IN_WEEK);

    int64_t hoursFromWeekStart() const { return int64_t{startDay} * HOURS_IN_DAY + startHour; }
    TimeSpan startTimeFromWeekStart() const { return TimeSpan::FromHours(static_cast<double>(hoursFromWeekStart())); }
    /// From this slot's start forward to the other's: 0 to 167 hours.
    TimeSpan GetTimeDiffToNextEvent(const GeneralStoreSalePreDefinedEntry& other) const;
    /// The start of this slot that stands in that relation to `dt`.
    DateTime GetStartTime(DateTime dt, ERelativeToTimePoint relation) const;
};

} // namespace rummage
