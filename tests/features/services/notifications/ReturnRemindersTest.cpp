/*
 * Checks the three reminders planned when a player pauses the game, and the names and numbers of
 * the local notifications. Plan takes the local time of the pause, the first and last waking hour
 * and a variant, and gives delays counted from the pause, so the tests add them to the pause to
 * compare local moments.
 */
#include "features/services/notifications/ReturnReminders.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Id = LocalNotificationId;

struct Case {
    const char* what;
    DateTime pause;
    /// The local moments at which the three reminders are shown.
    DateTime shown[3];
};

TEST(ReturnReminders, KeepToTheWakingHoursOnTheirDays)
{
    // The reminders aim at 1, 3 and 7 days after the pause, at its hour. A pause at 6:00 moves
    // them up to 10:00 on the same days. The closing hour itself is already too late, so a pause
    // at 21:00 moves them to 10:00 a day later, from the 16th to the 17th.
    const Case CASES[] = {
        {"an afternoon pause", DateTime(2026, 12, 15, 15, 30, 0),
            {DateTime(2026, 12, 16, 15, 30, 0), DateTime(2026, 12, 18, 15, 30, 0), DateTime(2026, 12, 22, 15, 30, 0)}},
        {"an early one waits for the first hour", DateTime(2026, 12, 15, 6, 0, 0),
            {DateTime(2026, 12, 16, 10, 0, 0), DateTime(2026, 12, 18, 10, 0, 0), DateTime(2026, 12, 22, 10, 0, 0)}},
        {"a late one for the next morning", DateTime(2026, 12, 15, 21, 0, 0),
            {DateTime(2026, 12, 17, 10, 0, 0), DateTime(2026, 12, 19, 10, 0, 0), DateTime(2026, 12, 23, 10, 0, 0)}},
    };
    for (const Case& c : CASES) {
        const auto plan = ReturnReminders::Plan(c.pause, 10, 21, 4);
        ASSERT_EQ(plan.size(), 3u) << c.what;
        for (size_t i = 0; i < plan.size(); ++i)
            EXPECT_EQ(c.pause + plan[i].after, c.shown[i]) << c.what << ", reminder " << i;
    }
}

TEST(ReturnReminders, AreBasicThenTheDrawnMotivationalOneThenBasic)
{
    const DateTime noon(2026, 12, 15, 12, 0, 0);
    const auto ids = [&](int variant) {
        std::vector<Id> kinds;
        for (const PlannedNotification& reminder : ReturnReminders::Plan(noon, 10, 21, variant))
            kinds.push_back(reminder.id);
        return kinds;
    };
    EXPECT_THAT(ids(0), testing::ElementsAre(Id::ComeBack01, Id::MotivationalVariant01, Id::ComeBack02));
    // Variants count from 0 and their names from 01, so 11 is the last one; a larger number such
    // as 99 falls back to it.
    EXPECT_THAT(ids(11), testing::ElementsAre(Id::ComeBack01, Id::MotivationalVariant12, Id::ComeBack02));
    EXPECT_THAT(ids(99), testing::ElementsAre(Id::ComeBack01, Id::MotivationalVariant12, Id::ComeBack02));
    // With no hours in the window its first hour still serves: noon comes before it, so the
    // reminder waits until 15:00 on the next day, 24 + 3 hours.
    EXPECT_EQ(ReturnReminders::Plan(noon, 15, 15, 0)[0].after, TimeSpan::FromHours(27)) << "an empty window of hours";
}

TEST(LocalNotificationIds, NameAndNumberGoBothWays)
{
    EXPECT_EQ(LocalNotificationIds::NameOf(Id::ComeBack01), "ComeBack01");
    EXPECT_EQ(LocalNotificationIds::NameOf(Id::LimitedSaleEnd), "LimitedSaleEnd");
    EXPECT_EQ(LocalNotificationIds::Named("removeAdsSaleEnd"), Id::removeAdsSaleEnd);
    // The numbers a device keeps for the store-wide sales' reminders.
    const std::pair<Id, int> kept[]
        = {{Id::GeneralStoreSaleStarted, 107}, {Id::SegmentedSaleEnd, 108}, {Id::SeasonalStoreSaleStarted, 111},
            {Id::SeasonalStoreSaleAboutToEnd, 112}, {Id::RVReady, 113}, {Id::FlashSaleStarted, 115},
            {Id::FlashSaleAboutToEnd, 116}, {Id::GeneralStoreSaleAboutToEnd, 117}, {Id::LimitedSaleEnd, 118}};
    // Reordering or inserting into the enumeration would change these numbers and break the tie to
    // reminders already on a device.
    for (const auto& [id, number] : kept)
        EXPECT_EQ(static_cast<int>(id), number) << LocalNotificationIds::NameOf(id);
    // A name has to match whole, with its case and without a trailing space.
    for (const char* stranger : {"", "comeback01", "None", "ComeBack01 "})
        EXPECT_EQ(LocalNotificationIds::Named(stranger), Id::None) << stranger;
    EXPECT_EQ(LocalNotificationIds::NameOf(static_cast<Id>(119)), "");
}

} // namespace
} // namespace rummage
