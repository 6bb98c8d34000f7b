// How a feature takes part in the local notifications: what it plans for while the game is in the background, and
// what a tap on one of them opens. The plan is asked afresh at every pause, and only while the player allows
// notifications.
//
//     NotificationHooks::sources.Fill("endlessSale", {.plan = [&sale] { return PlanEndlessSale(sale); },
//         .opens = {LocalNotificationId::EndlessSaleStarted}, .open = OpenEndlessSale});
#pragma once

#include "base/SlotList.h"
#include "engine/values/DateTime.h"
#include "home/notifications/LocalNotificationId.h"

#include <functional>
#include <optional>
#include <vector>

namespace rummage {

class HomePanel;

/// One notification of a feature's plan.
struct PlannedNotification {
    LocalNotificationId id = LocalNotificationId::None;
    /// From the pause; one that is not ahead of it is left out.
    TimeSpan after{};
};

struct NotificationSource {
    /// What the feature's state asks for, read as the game goes to the background.
    std::function<std::vector<PlannedNotification>()> plan{};
    /// The kinds that `open` answers.
    std::vector<LocalNotificationId> opens{};
    /// Optional: the home panel's answer to one that opened the game. The others open the panel alone.
    std::function<void(HomePanel&, LocalNotificationId)> open{};
    /// Whether `open` reads the server's clock: one that opened the game then waits for the clock to be ready, so
    /// that a start from it acts as a tap on it while the game runs does.
    bool needsClock = false;
};

/// The earliest start of `items` after `now`, as `start` projects each to its date; none without one.
template <class Range, class Start>
std::optional<DateTime> EarliestStart(const Range& items, Start start, DateTime now)
{
    std::optional<DateTime> earliest;
    for (const auto& item : items) {
        const DateTime moment = std::invoke(start, item);
        if (moment > now && (!earliest || moment < *earliest))
            earliest = moment;
    }
    return earliest;
}

/// How long before its window's end a timed event's last call comes, unless the event's own rules give another.
inline constexpr TimeSpan LAST_CALL_LEAD = TimeSpan::FromHours(12);
/// The same for a store sale, which runs for hours rather than days.
inline constexpr TimeSpan SALE_LAST_CALL_LEAD = TimeSpan::FromHours(1);

/// The two kinds of a feature's windows, and the lead of the last call.
struct WindowKinds {
    LocalNotificationId started = LocalNotificationId::None;
    LocalNotificationId aboutToEnd = LocalNotificationId::None;
    TimeSpan lead = LAST_CALL_LEAD;
};

/// What most timed features plan: `started` at the next window's start, and `aboutToEnd` the lead before the end of
/// the window that the player can still play in. A moment not given, or not ahead of `now`, plans nothing.
inline std::vector<PlannedNotification> PlanWindows(
    const WindowKinds& kinds, DateTime now, std::optional<DateTime> nextStart, std::optional<DateTime> runningEnd)
{
    std::vector<PlannedNotification> plan;
    if (nextStart && *nextStart > now)
        plan.push_back({kinds.started, *nextStart - now});
    if (runningEnd && *runningEnd - kinds.lead > now)
        plan.push_back({kinds.aboutToEnd, *runningEnd - kinds.lead - now});
    return plan;
}

/// `start`, or once it has come the same moment of the first week after `now`: a weekly event's next start.
inline DateTime NextWeekly(DateTime start, DateTime now)
{
    if (start > now)
        return start;
    constexpr int64_t WEEK = 7 * TimeSpan::TICKS_PER_DAY;
    return start + TimeSpan::FromTicks(((now - start).ticks() / WEEK + 1) * WEEK);
}

namespace NotificationHooks {

// clang-format off

/// In the order that they are scheduled.
inline SlotList<NotificationSource> sources{"NotificationHooks::sources", {
    "lives", "dailyBonus", "storeRV", "starTournament", "winStreak", "crownRush", "noLossRace", "firstTryChallenge",
    "pearlChallenge", "weeklyChallenge", "warmUpChallenge", "starRise", "pictureEvent", "coloringPageEvent",
    "decorationEvent", "communityCollection", "holidayChallenge", "juiceBar", "pinataParty", "cardsShuffle",
    "flashSale", "generalStoreSale", "seasonalStoreSale", "segmentedSale", "removeAdsSale", "endlessSale",
    "customEndlessSale", "chainSale", "pickOneSale"}};

// clang-format on

/// Their kinds keep their numbers, which devices and the debug page know, but nothing in these features' rules asks for
/// one to be shown.
inline const SlotsLeftEmpty unplanned{sources, "its rules ask for no notification; its kinds only keep their numbers",
    {"dailyBonus", "winStreak", "crownRush", "starRise", "coloringPageEvent", "pinataParty"}};

} // namespace NotificationHooks

} // namespace rummage
