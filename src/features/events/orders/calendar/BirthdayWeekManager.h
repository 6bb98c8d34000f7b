// The birthday week: every year, the nine days that lead up to the game's birthday and end with it bring a popup each,
// an introduction, seven daily prizes and a gift on the day, when the home screen also wears its birthday look. A day
// counts as taken once its popup has been shown.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Singleton.h"
#include "features/events/orders/calendar/CalendarWeek.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class ProfileBirthdayWeek;

class BirthdayWeekManager : public FeatureManagerBase, public Singleton<BirthdayWeekManager> {
public:
    static constexpr int ACTIVE_DAYS = CalendarWeek::ACTIVE_DAYS;
    static constexpr std::string_view REWARD_PREFIX = "birthdayWeek";
    static constexpr std::string_view POPUP = "birthdayWeekPopup";
    /// The home screen's level counter on the day.
    static constexpr std::string_view LEVEL_COUNTER_PREFAB = "Calendar/BirthdayWeekLevelCounter";
    /// What the play button wears, and the states it idles in on the day and on every other.
    static constexpr std::string_view PLAY_BUTTON_DRESS = "Calendar/BirthdayWeekPlayButton";
    static constexpr std::string_view PLAY_BUTTON_IDLE_ON_THE_DAY = "BirthdayWeekPlayButtonIdle01";
    static constexpr std::string_view PLAY_BUTTON_IDLE = "BirthdayWeekPlayButtonIdle02";

    BirthdayWeekManager() : FeatureManagerBase("birthdayWeek") { }

    void Init() override;
    static ProfileBirthdayWeek& entry();

    /// This year's week, by the server's clock; none without the clock, or when "birthdayWeek.birthdayDate" gives no
    /// date, which keeps the week off.
    const std::optional<CalendarWeek>& week() const;

    /// Unlocked, in the week, and today's popup not yet shown this year. A day missed is not made up.
    bool IsGoingToShowPopup() const;
    /// Records today as taken and saves, when its popup is due.
    bool HandlePopup() override;
    /// Unlocked, and the server's clock reads the birthday itself.
    bool InBirthdayDay() const;
    /// The server clock's reading minus the start of this year's birthday; none without the clock or a configured
    /// date.
    std::optional<TimeSpan> GetDiffFromBirthdayDay() const;
    bool ShowLevelCounter() const { return InBirthdayDay(); }

    static std::string GetRewardsID(int day) { return CalendarWeek::RewardsID(REWARD_PREFIX, day); }
    static std::string GetFinalRewardsID() { return GetRewardsID(ACTIVE_DAYS); }

private:
    /// Computes the week of the server clock's year, when that is not the one computed.
    void CalculateBirthdayWeek() const;
    std::optional<int> today() const;

    mutable std::optional<CalendarWeek> m_week;
    mutable int m_weekYear = 0;
};

} // namespace rummage
