// Countdown texts, and the weekday arithmetic of weekly events. Reads no clock; a negative span shows as zero.
#pragma once

#include "engine/values/DateTime.h"

#include <string>

namespace rummage::TimeUtils {

/// Zero in place of a negative span.
TimeSpan ClampTimeSpan(TimeSpan span);

/// "5:03", or from an hour up "26:05:07".
std::string FormatTimeSpanShort(TimeSpan span);
/// From a day up "2d 1h"; below, "23:59:59", which the flags shorten to "23:59", "24h" and, in the last hour, "59:59".
std::string FormatTimeSpanMedium(
    TimeSpan span, bool ignoreSeconds = false, bool ignoreMinutesAfterHour = false, bool ignoreHoursIfZero = false);
/// The three largest units: "1w 1d 5h".
std::string FormatTimeSpanLong(TimeSpan span);
/// "60m", "2h" or "1h 30m", in every language.
std::string NormalizedUnlimitedTime(int minutes);

/// The same time of day on that weekday, `start` itself included.
DateTime GetNextWeekDay(DateTime start, DayOfWeek day);
/// The first such moment at or after `now`.
DateTime GetNextWeekDay(DateTime now, DayOfWeek day, int hour, int minute = 0, int second = 0);

} // namespace rummage::TimeUtils
