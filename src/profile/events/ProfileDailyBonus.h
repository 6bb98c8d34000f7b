// The daily bonus: one reward a day over a cycle of seven.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <limits>

namespace rummage {

/// Dates are server local time.
class ProfileDailyBonus final : public ProfileEntry {
public:
    int weekdaysCollected = 0;
    DateTime lastCollected;
    DateTime lastShowedForcePopup;
    bool showedPopupForFirstTime = false;
    DateTime firstTimePopupSeen;
    int maxDaysCollected = 0;

    /// The most days a count holds, leaving room for the week that is shown after it.
    static constexpr int MOST_DAYS = std::numeric_limits<int>::max() - 7;

    /// Days claimed in this cycle.
    int daysCollected() const { return m_daysCollected; }
    /// Held within 0 and `MOST_DAYS`. Also raises the highest count, and dates a cycle that has no last claim to
    /// yesterday.
    void setDaysCollected(int days);

private:
    void List(Fields& fields) override;

    int m_daysCollected = 0;
};

} // namespace rummage
