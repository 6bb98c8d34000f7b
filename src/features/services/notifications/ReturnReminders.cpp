/*
 * Plans three reminders, 1, 3 and 7 days from the given moment, each moved into the allowed hours
 * and returned as a delay from that moment.
 */
#include "features/services/notifications/ReturnReminders.h"

#include <algorithm>

namespace rummage::ReturnReminders {
namespace {

/// Into the hours allowed: `minHour` to `maxHour`, which lies above it.
DateTime IntoWakingHours(DateTime moment, int minHour, int maxHour)
{
    if (moment.hour() < minHour)
        return moment.date().AddHours(minHour);
    if (moment.hour() >= maxHour)
        return moment.date().AddDays(1).AddHours(minHour);
    return moment;
}

} // namespace

std::vector<PlannedNotification> Plan(DateTime localNow, int minHour, int maxHour, int variant)
{
    minHour = std::clamp(minHour, 0, 23);
    // Keeps at least one allowed hour: 22 and 8 become 22 and 23.
    maxHour = std::clamp(maxHour, minHour + 1, 24);
    const int motivational = static_cast<int>(LocalNotificationId::MotivationalVariant01)
        + std::clamp(variant, 0, MOTIVATIONAL_VARIANTS - 1);
    const std::pair<int, LocalNotificationId> REMINDERS[] = {
        {1, LocalNotificationId::ComeBack01},
        {3, static_cast<LocalNotificationId>(motivational)},
        {7, LocalNotificationId::ComeBack02},
    };
    std::vector<PlannedNotification> plan;
    // With hours 10 to 21, a pause on Monday at 23:00 puts the first reminder on Tuesday at 23:00,
    // which moves to Wednesday at 10:00, a delay of 35 hours.
    for (const auto& [days, id] : REMINDERS)
        plan.push_back({id, IntoWakingHours(localNow.AddDays(days), minHour, maxHour) - localNow});
    return plan;
}

} // namespace rummage::ReturnReminders
