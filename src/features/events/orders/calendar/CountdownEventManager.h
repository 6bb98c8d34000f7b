// The countdown week: nine days of popups that lead up to one configured date, a launch or a holiday. The first
// introduces it, the next seven give a small prize each and the day itself a present. The popup records what it
// collected; the dates are read once a run.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Singleton.h"
#include "features/events/orders/calendar/CalendarWeek.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class ProfileCountdownEventWeek;

class CountdownEventManager : public FeatureManagerBase, public Singleton<CountdownEventManager> {
public:
    static constexpr int ACTIVE_DAYS = CalendarWeek::ACTIVE_DAYS;
    static constexpr std::string_view REWARD_PREFIX = "countdownEventWeek";
    static constexpr std::string_view POPUP = "countdownEventWeekPopup";

    CountdownEventManager() : FeatureManagerBase("countdownEventWeek") { }

    void Init() override;
    static ProfileCountdownEventWeek& entry();

    /// None when "countdownEventWeek.date" gives no date: the week then stays off.
    const std::optional<CalendarWeek>& week() const { return m_week; }
    /// Today's number in the week, 0 to ACTIVE_DAYS, by the server's clock; none outside it or without the clock.
    std::optional<int> dayInEvent() const;
    /// The server clock's reading minus the start of the day itself; none without a configured date.
    std::optional<TimeSpan> GetDiffFromCountdownEventDay() const;

    /// Unlocked, and today's popup not yet collected. A day missed is not made up.
    bool IsGoingToShowPopup() const;
    /// The same test: the popup records its collection itself.
    bool HandlePopup() override { return IsGoingToShowPopup(); }
    /// Records `day` of this week as collected, and does not save: the caller saves, with what it grants.
    void MarkCollected(int day);

    static std::string GetRewardsID(int day) { return CalendarWeek::RewardsID(REWARD_PREFIX, day); }
    static std::string GetFinalRewardsID() { return GetRewardsID(ACTIVE_DAYS); }
    /// Which parts of the present's overlay show, "countdownEventWeek.rewardOverlayContainer".
    static std::string PartsName();

private:
    std::optional<CalendarWeek> m_week;
};

} // namespace rummage
