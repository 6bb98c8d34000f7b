/*
 * Lets a tester move the game's clock to calendar events and undo what was collected or bought in
 * them. The seasonal page works on the manager's list of events: it changes the saved record,
 * moves the clock and then refreshes the manager, so that the manager looks at the new time. The
 * countdown and birthday pages share helpers for their two jumps and their last-day row, and edit
 * their saved records through references. Those references, and the managers behind them, must
 * outlive the rows.
 */
#include "tools/debugpages/DebugCalendarEventPages.h"

#include "backend/OnlineTimeManager.h"
#include "config/Config.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/orders/calendar/BirthdayWeekManager.h"
#include "features/events/orders/calendar/CountdownEventManager.h"
#include "features/events/orders/calendar/SeasonalEventManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileCalendarWeeks.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"

#include <algorithm>
#include <optional>

namespace rummage {
namespace {

constexpr TimeSpan PROMOTION_LEAD = TimeSpan::FromDays(CalendarWeek::ACTIVE_DAYS);
// Leaves the tester half a minute to watch the event end: an end at 12:00:00 puts the clock at
// 11:59:30.
constexpr TimeSpan BEFORE_END = TimeSpan::FromSeconds(30);

// Enables the week jumps only when the online clock is ready, the state that the time page labels
// "Server".
bool IsClockReady()
{
    return OnlineTimeManager::instance().ready();
}

/// Lets the sale of `product` be bought again.
void ForgetPurchasesOf(const std::string& product)
{
    // Removes each purchase of the product, not just the latest; a product that was never bought
    // changes nothing.
    std::erase_if(Profile::instance().previousPurchases().purchases,
        [&product](const ProfilePurchases::Purchase& purchase) { return purchase.product == product; });
}

/// The two jumps of a calendar week: to its promotion day or to its day itself. Without a configured date there is no
/// day to count from, and the clock stays where it is.
void CreateWeekJumps(Object& parent, const std::string& dayTitle, const std::string& dayToast,
    std::function<std::optional<TimeSpan>()> sinceDay, std::function<void(const std::string&)> toast)
{
    // The callbacks are captured by value, because the button uses them long after this function
    // has returned.
    DebugButtonControl::Create(parent, "Set To Promotion Day Date",
        [sinceDay, toast] {
            if (const std::optional<TimeSpan> since = sinceDay()) {
                // `since` is positive after the day and negative before it. Two days after, the
                // jump goes back two days plus the lead; three days before, it is three days
                // forward less the lead.
                DebugClockJump::JumpBy(-(*since + PROMOTION_LEAD));
                toast("Date changed to promotion day");
            }
        },
        {.isEnabled = &IsClockReady});
    DebugButtonControl::Create(parent, dayTitle,
        [sinceDay, toast, dayToast] {
            if (const std::optional<TimeSpan> since = sinceDay()) {
                // The same count without the lead: three days before the day gives -3, so the
                // clock moves 3 days forward.
                DebugClockJump::JumpBy(-*since);
                toast(dayToast);
            }
        },
        {.isEnabled = &IsClockReady, .isBottom = true});
}

/// A day of the week, -1 for none up to the day itself; its reset gives -1.
DebugValueControl& CreateLastDayRow(Object& parent, int& field)
{
    // The row keeps a reference to `field`, so it must be a saved field that lives longer than the
    // page, not a local.
    return DebugValueControl::Create(
        parent, "Last Day Collected", [&field] { return field; }, [&field](int day) { field = day; },
        {.resetValue = [&field] { field = -1; },
            .minValue = -1,
            .maxValue = CalendarWeek::ACTIVE_DAYS,
            .isTop = true,
            .isBottom = true});
}

} // namespace

// Seasonal events

void DebugSeasonalEventsPopup::CreateControls(Object& parent)
{
    SeasonalEventManager& seasonal = SeasonalEventManager::instance();
    const auto hasCurrent = [&seasonal] { return seasonal.current() != nullptr; };
    DebugButtonControl::Create(
        parent, "Reset", [this] { ResetEvents(); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(parent, "Set To Start Date",
        [this, &seasonal] {
            // Asked again at the click, as the current event may have changed since the button was
            // enabled.
            if (const SeasonalEventProperties* event = seasonal.current()) {
                ShowToast("Set to event's start date");
                DebugClockJump::JumpTo(event->startDate);
                seasonal.Refresh();
            }
        },
        {.isEnabled = hasCurrent, .isTop = true});
    DebugButtonControl::Create(parent, "Set To End Date",
        [this, &seasonal] {
            if (const SeasonalEventProperties* event = seasonal.current()) {
                ShowToast("Set to event's end date");
                // Stops short of the end, so that the event is still running when the manager
                // refreshes.
                DebugClockJump::JumpTo(event->endDate - BEFORE_END);
                seasonal.Refresh();
            }
        },
        {.isEnabled = hasCurrent, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Event");
    // The list takes its records and the selected id from the manager through callbacks; with no
    // current event the id is empty, which matches the empty case in `Pick`.
    m_toggleGroup.Create(
        parent,
        [&seasonal] {
            std::vector<DebugDatedList::Record> records;
            for (const SeasonalEventProperties& event : seasonal.events())
                records.push_back({event.id, event.startDate});
            return records;
        },
        [&seasonal] { return seasonal.current() ? seasonal.current()->id : std::string(); }, &Pick);
}

void DebugSeasonalEventsPopup::ResetEvents()
{
    SeasonalEventManager& seasonal = SeasonalEventManager::instance();
    ShowToast("Seasonal event was reset");
    SeasonalEventManager::entry().Reset();
    // The current event is looked up before the clock is reset below, because afterwards another
    // event, or none, may be current and the wrong sale would be forgotten.
    if (const SeasonalEventProperties* event = seasonal.current())
        ForgetPurchasesOf(event->saleProductID);
    Profile::Save();
    DebugClockJump::Reset();
    seasonal.Refresh();
    // The list may not have been created yet, hence the check.
    if (m_toggleGroup.list())
        m_toggleGroup.list()->Refresh();
}

void DebugSeasonalEventsPopup::Pick(const std::string& id)
{
    SeasonalEventManager& seasonal = SeasonalEventManager::instance();
    const auto& events = seasonal.events();
    const auto event = std::ranges::find(events, id, &SeasonalEventProperties::id);
    // An empty or unknown id changes neither the profile nor the clock.
    if (id.empty() || event == events.end())
        return;
    // Both traces of a purchase go: the entry in the general purchase history and the event's id
    // in the seasonal record. Keeping either would leave the event partly bought.
    ForgetPurchasesOf(event->saleProductID);
    std::vector<std::string>& bought = SeasonalEventManager::entry().purchases;
    if (const auto it = std::ranges::find(bought, event->id); it != bought.end())
        bought.erase(it);
    Profile::Save();
    // Jumps to the start before the refresh, so that the manager sees the picked event's own time.
    DebugClockJump::JumpTo(event->startDate);
    seasonal.Refresh();

    // A weekly challenge belongs to the event if both start on the same calendar day; the time of
    // day is ignored, so 00:00 and 09:00 match. Without such a challenge the weekly record stays
    // as it was.
    const auto& challenges = WeeklyChallengeManager::instance().challenges();
    const auto challenge = std::ranges::find_if(challenges, [&event](const WeeklyChallengeProperties& properties) {
        return properties.startDate.date() == event->startDate.date();
    });
    if (challenge == challenges.end())
        return;
    ProfileWeeklyChallenge& weekly = Profile::instance().weeklyChallenge();
    // Reset first, since it would otherwise wipe the id and end date set next. The end date comes
    // from the event, not from the challenge.
    weekly.Reset();
    weekly.currentChallengeId = challenge->id;
    weekly.endDate = event->endDate;
}

// Countdown week

void DebugCountdownEventWeek::CreateControls(Object& parent)
{
    ProfileCountdownEventWeek& saved = CountdownEventManager::entry();
    DebugButtonControl::Create(parent, "Reset",
        [this, &saved] {
            ShowToast("Countdown Event week was reset");
            // Resets the record in place, so the references held by the rows stay valid and
            // `Refresh` can read the new values.
            saved.Reset();
            Profile::Save();
            Refresh();
        },
        {.isTop = true});
    // Shows the configured date as it is written, or an empty text if none is set.
    DebugLabelControl::Create(
        parent, Config::instance().GetValue("countdownEventWeek.date", ""), DebugLabelControl::Options{});
    // The difference is asked for at each click, so a second jump counts from the clock as the
    // first one left it.
    CreateWeekJumps(
        parent, "Set To Countdown Event Date", "Date changed to countdown event",
        [] { return CountdownEventManager::instance().GetDiffFromCountdownEventDay(); },
        [this](const std::string& text) { ShowToast(text); });
    DebugSpacerControl::Create(parent);
    CreateLastDayRow(parent, saved.lastCollectedDay);
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Last Collected Event", {.style = DebugLabelControl::Style::CAPTION, .isTop = true});
    DebugLabelControl::Create(
        parent, DebugLabelControl::FormatDate(saved.lastCollectedEvent.ToLocalTime()), {.isBottom = true});
}

// Birthday week

void DebugBirthdayWeek::CreateControls(Object& parent)
{
    ProfileBirthdayWeek& saved = BirthdayWeekManager::entry();
    DebugButtonControl::Create(parent, "Reset",
        [this, &saved] {
            ShowToast("Birthday week was reset");
            saved.Reset();
            Profile::Save();
            Refresh();
        },
        {.isTop = true});
    CreateWeekJumps(
        parent, "Set To Birthday Date", "Date changed to birthday",
        [] { return BirthdayWeekManager::instance().GetDiffFromBirthdayDay(); },
        [this](const std::string& text) { ShowToast(text); });
    DebugSpacerControl::Create(parent);
    // The helper gets the field itself, so the row edits the birthday record directly.
    m_lastDayCollected = CreateLastDayRow(parent, saved.lastCollectedDay);
    DebugSpacerControl::Create(parent);
    // The year goes back to 0 on reset, whereas the day row above goes back to -1, as day 0 is a
    // value of its own there.
    m_lastYearCollected = DebugValueControl::Create(
        parent, "Last Year Collected", [&saved] { return saved.lastCollectedYear; },
        [&saved](int year) { saved.lastCollectedYear = year; },
        {.resetValue = [&saved] { saved.lastCollectedYear = 0; }, .isTop = true, .isBottom = true});
}

} // namespace rummage
