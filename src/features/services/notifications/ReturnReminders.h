// What brings a player back who has not opened the game for a while: a basic reminder after a day, a motivational one
// after three, and a basic one again after a week, each at an hour of the day when a phone may ring.
#pragma once

#include "engine/values/DateTime.h"
#include "home/notifications/NotificationHooks.h"

#include <vector>

namespace rummage::ReturnReminders {

/// The motivational reminders, of which each plan draws one.
inline constexpr int MOTIVATIONAL_VARIANTS = 12;

/// From `localNow`, the device's time as the game goes to the background. A reminder that would be shown before
/// `minHour` waits until then on its day, one at or after `maxHour` until `minHour` the next day. `variant` is 0 to
/// MOTIVATIONAL_VARIANTS - 1.
std::vector<PlannedNotification> Plan(DateTime localNow, int minHour, int maxHour, int variant);

} // namespace rummage::ReturnReminders
