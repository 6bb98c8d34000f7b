// The daily bonus: one reward a day over a cycle of seven.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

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

    /// Days claimed in this cycle.
    int daysCollected() const { return m_daysCollected; }
    /// Also raises the highest count, and dates a cycle that has no last claim to yesterday.
    void setDaysCollected(int days);

private:
    void List(Fields& fields) override;

    int m_daysCollected = 0;
};

} // namespace rummage
