/*
 * Keeps the count of days claimed in the cycle, with the highest count and the date of the last
 * claim kept in step by the setter.
 */
#include "profile/events/ProfileDailyBonus.h"

#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void ProfileDailyBonus::List(Fields& fields)
{
    // Loading goes through the setter too, so a count from the file is held within the same
    // bounds.
    fields.Property("daysCollected", m_daysCollected, [this](int days) { setDaysCollected(days); });
    fields.Add("weekdaysCollected", weekdaysCollected);
    fields.Add("lastCollected", lastCollected);
    fields.Add("lastShowedForcePopup", lastShowedForcePopup);
    fields.Add("showedPopupForFirstTime", showedPopupForFirstTime);
    fields.Add("firstTimePopupSeen", firstTimePopupSeen);
    fields.Add("maxDaysCollected", maxDaysCollected);
}

void ProfileDailyBonus::setDaysCollected(int days)
{
    days = std::clamp(days, 0, MOST_DAYS);
    if (days > 1 && lastCollected == DateTime())
        lastCollected = DateTime::Now().AddDays(-1);
    m_daysCollected = days;
    // The highest count only rises here: going from 5 days back to 0 leaves it at 5.
    maxDaysCollected = std::max(maxDaysCollected, days);
}

} // namespace rummage
