#include "features/events/orders/calendar/SeasonalEventManager.h"
#include "features/events/orders/calendar/CalendarFeature.h"
#include "features/sales/offers/endless/EndlessSaleDress.h"
#include "profile/Profile.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "tests/features/FeatureFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

/// Events of 2030, after every built-in one: a week, one that overlaps it, one that follows it at once, a short one,
/// and one whose start cannot be read, which never runs. Their times of day are dropped for 11:00.
constexpr const char* EVENTS = R"({"events": [
    {"id": "spring", "startDate": "2030-04-01 08:30", "endDate": "20300410", "saleProductID": "seasonalSaleParty",
        "salePopupID": "seasonalSaleParty", "endlessPopupID": "endlessSaleWinter"},
    {"id": "overlap", "startDate": "20300403", "endDate": "20300420"},
    {"id": "next", "startDate": "20300410", "endDate": "20300415", "endlessButtonPrefab": "Calendar/EndlessSaleIconWinter"},
    {"id": "short", "startDate": "20300501", "endDate": "20300502", "saleProductID": "seasonalSaleParty",
        "salePopupID": "seasonalSaleParty"},
    {"id": "broken", "startDate": "someday", "endDate": "20301231"}
]})";

class SeasonalEventManagerTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("seasonalEvents.enabled", true);
        m_now = {2030, 3, 31, 12};
        AddAsset("JSON/SeasonalEvents.json", EVENTS);
        Launch();
        startedIds.clear();
        SeasonalEventManager::OnStarted.Subscribe(
            m_subscriptions, [this](const SeasonalEventProperties& event) { startedIds.push_back(event.id); });
        SeasonalEventManager::OnEnded.Subscribe(
            m_subscriptions, [this](const SeasonalEventProperties& event) { endedIds.push_back("-" + event.id); });
    }

    void InstallFeatures() override { InstallSeasonalEvents(scene()); }

    static SeasonalEventManager& seasonal() { return SeasonalEventManager::instance(); }
    static std::string currentId() { return seasonal().current() ? seasonal().current()->id : ""; }
    /// Moves the server's clock to `now`, and lets the poll look.
    void At(DateTime now)
    {
        m_now = now;
        seasonal().Refresh();
    }

    std::vector<std::string> startedIds;
    std::vector<std::string> endedIds;
    Tracked m_subscriptions;
};

TEST_F(SeasonalEventManagerTest, AnEventRunsFromElevenOnItsFirstDateToElevenOnItsLastAndTheEarlierOfTwoWins)
{
    At({2030, 4, 1, 10, 59, 59});
    EXPECT_EQ(currentId(), "");
    At({2030, 4, 1, 11});
    EXPECT_EQ(currentId(), "spring");
    EXPECT_EQ(seasonal().timeRemainingForSale(), TimeSpan::FromDays(3));
    EXPECT_EQ(seasonal().timeRemaining(), TimeSpan::FromDays(9));
    At({2030, 4, 4, 11});
    EXPECT_EQ(seasonal().timeRemainingForSale(), TimeSpan());
    EXPECT_TRUE(seasonal().IsEventActive());

    // Still current at the instant of its end; then the next one, which begins there, follows in the same pass.
    At({2030, 4, 10, 11});
    EXPECT_EQ(currentId(), "spring");
    At({2030, 4, 10, 11, 0, 1});
    EXPECT_EQ(currentId(), "overlap");
    EXPECT_THAT(startedIds, ElementsAre("spring", "overlap"));
    EXPECT_THAT(endedIds, ElementsAre("-spring"));

    // A current event keeps its place until its own end, even where one earlier in the file would match.
    At({2030, 4, 12});
    EXPECT_EQ(currentId(), "overlap");
}

TEST_F(SeasonalEventManagerTest, AShortEventEndsItsSaleWithItAndItsEndClearsTheDailyPrompt)
{
    At({2030, 5, 1, 12});
    ASSERT_EQ(currentId(), "short");
    SeasonalEventManager::entry().lastSalePrompt = m_now;
    EXPECT_EQ(seasonal().timeRemaining(), TimeSpan::FromHours(23));
    EXPECT_EQ(seasonal().timeRemainingForSale(), TimeSpan::FromHours(71));
    At({2030, 5, 2, 12});
    EXPECT_EQ(currentId(), "");
    EXPECT_EQ(seasonal().timeRemaining(), TimeSpan());
    EXPECT_EQ(SeasonalEventManager::entry().lastSalePrompt, DateTime::MIN);
    EXPECT_FALSE(seasonal().isSaleValid());
}

TEST_F(SeasonalEventManagerTest, ThePollFindsANewEventWithinASecondOfElevenAndDressesTheEndlessSaleWhileOn)
{
    m_now = {2030, 4, 1, 10, 59, 58};
    RunFor(1.9f);
    EXPECT_EQ(currentId(), "");
    m_now = {2030, 4, 1, 11, 0, 1};
    RunFor(0.1f);
    EXPECT_EQ(currentId(), "spring");
    EXPECT_EQ(EndlessSaleDress::Current().popupID, "endlessSaleWinter");
    EXPECT_EQ(EndlessSaleDress::Current().seasonalID, "spring");

    // Switched off or without the clock, the event stays chosen but dresses nothing.
    Configure("seasonalEvents.enabled", false);
    EXPECT_FALSE(seasonal().IsEventActive());
    EXPECT_EQ(EndlessSaleDress::Current().popupID, "");
    Configure("seasonalEvents.enabled", true);
    m_isClockReady = false;
    EXPECT_EQ(EndlessSaleDress::Current().popupID, "");
    m_isClockReady = true;

    // An event that ends is dropped within a second of its end, polled by the device's clock.
    m_now = {2030, 4, 10, 11, 0, 1};
    RunFor(1.1f);
    EXPECT_EQ(currentId(), "overlap");
    EXPECT_EQ(EndlessSaleDress::Current().popupID, "");
}

TEST_F(SeasonalEventManagerTest, AFileThatRepeatsAnIdLeavesTheFeatureOffForTheRun)
{
    Restart();
    AddAsset("JSON/SeasonalEvents.json", R"({"events": [{"id": "winterWonderland2026", "startDate": "20300101"}]})");
    Launch();
    EXPECT_FALSE(seasonal().initialized());
    At({2026, 12, 16});
    EXPECT_EQ(currentId(), "");
}

} // namespace
} // namespace rummage
