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

/// That kind at the earliest start of `items` after `now`, as `start` projects each to its date; none without one.
template <class Range, class Start>
std::vector<PlannedNotification> AtEarliestStart(LocalNotificationId id, const Range& items, Start start, DateTime now)
{
    std::optional<DateTime> earliest;
    for (const auto& item : items) {
        const DateTime moment = std::invoke(start, item);
        if (moment > now && (!earliest || moment < *earliest))
            earliest = moment;
    }
    if (!earliest)
        return {};
    return {{id, *earliest - now}};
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

/// These events have kinds of notification numbered for the device, but the game plans none of them.
inline const SlotsLeftEmpty unplanned{sources, "no notification is planned for it",
    {"dailyBonus", "winStreak", "crownRush", "firstTryChallenge", "pearlChallenge", "weeklyChallenge",
        "warmUpChallenge", "starRise", "pictureEvent", "coloringPageEvent", "decorationEvent", "juiceBar",
        "pinataParty", "cardsShuffle"}};

} // namespace NotificationHooks

} // namespace rummage
