/*
 * Checks two calculations of the store sales on fixed inputs: the coins paid with a bonus, and the
 * occurrences of a weekly slot around a moment.
 */
#include "features/sales/storesales/general/CoinBonus.h"
#include "features/sales/storesales/general/GeneralStoreSalePreDefinedEntry.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(CoinBonus, IsRoundedUpToTensButNotByFloatingPointError)
{
    // 450 at 15 percent is 517.5 and pays 520. 1000 at 20 percent is exactly 1200, where a float a
    // hair too large would round up to 1210.
    const struct {
        int coins, percent, paid;
    } cases[] = {{100, 10, 110}, {1000, 20, 1200}, {450, 15, 520}, {1234, 30, 1610}, {455, 0, 460}, {700, 25, 880}};
    for (const auto& [coins, percent, paid] : cases)
        EXPECT_EQ(CoinsWithBonus(coins, percent), paid) << coins << " at " << percent;
}

TEST(WeeklySlot, FindsItsStartOnEitherSideOfAMoment)
{
    using enum GeneralStoreSalePreDefinedEntry::ERelativeToTimePoint;
    const GeneralStoreSalePreDefinedEntry slot{.startDay = 2, .startHour = 10};
    const DateTime tuesday(2026, 12, 15, 10);

    EXPECT_EQ(slot.GetStartTime(tuesday, BEFORE_OR_EQUAL), tuesday);
    EXPECT_EQ(slot.GetStartTime(tuesday.AddSeconds(-1), BEFORE_OR_EQUAL), tuesday.AddDays(-7));
    EXPECT_EQ(slot.GetStartTime(tuesday, AFTER), tuesday.AddDays(7));
    // A week has 168 hours, so 84 is a tie and goes to the earlier start.
    EXPECT_EQ(slot.GetStartTime(tuesday.AddHours(84), CLOSEST), tuesday);
    EXPECT_EQ(slot.GetStartTime(tuesday.AddHours(85), CLOSEST), tuesday.AddDays(7));
    // Tuesday 10:00 to Monday 0:00 is 14 hours and five days.
    EXPECT_EQ(slot.GetTimeDiffToNextEvent({.startDay = 1}), TimeSpan::FromHours(134));
}

} // namespace
} // namespace rummage
