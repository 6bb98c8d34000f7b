/*
 * Checks how players are sorted into segments by attribution, country, purchases, progress,
 * configuration and the server's answers. The source rules are tested as a plain function, and the
 * rest through the segmentation manager, whose results are read back from the saved profile. Saved
 * values that a test wants the manager to find must be set before Start, because Init already
 * works on them. Later input arrives as raised events, changed settings or direct calls.
 */
#include "analytics/attribution/AppsFlyerInitializer.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/records/StorePayout.h"
#include "segmentation/SegmentationManager.h"
#include "segmentation/SourceRules.h"
#include "tests/profile/ProfileTest.h"

namespace rummage {
namespace {

using enum SourceSegment;

class SegmentsTest : public ProfileTest {
protected:
    static ProfileSegmentation& saved() { return profile().segmentation(); }

    void Start()
    {
        // The country decides the source segment when nothing stronger applies: "us" leads to ORG,
        // where "ng" would lead to TOR.
        saved().countryCode = "us";
        scene().AddManager<SegmentationManager>().Init();
    }
};

TEST(SourceRulesTest, TheFirstRuleThatAppliesDecides)
{
    // The rows pin the order of the rules. "ROI " wins over the country "ng", and "a_net_b_cpi_c"
    // gives CPI although it also holds "net". A bare "cpb" gives ROI, while "a_cpb_b" gives CPB. A
    // blank campaign with no country is UNKNOWN.
    const struct {
        const char* campaign;
        const char* country;
        SourceSegment expected;
    } cases[] = {{"cpb", "", ROI}, {"a_cpb_b", "", CPB}, {"ROI ", "ng", ROI}, {"p_kelvara_x_cpi_", "", PBK},
        {"a_net_b_cpi_c", "", CPI}, {"cpe", "us", ORG}, {"", "ng", TOR}, {"other", "mu", TOR}, {"", "us", ORG},
        {" ", "", UNKNOWN}};
    for (const auto& [campaign, country, expected] : cases)
        EXPECT_EQ(SourceSegmentOf(campaign, country), expected) << campaign << "/" << country;
}

TEST_F(SegmentsTest, TheFirstAttributionAndTheRandomGroupsOutliveARestart)
{
    Start();
    // Text that cannot be parsed must not use up the first attribution, so the valid one after it
    // still counts.
    AppsFlyerInitializer::OnCoversionDataReceived.Raise("[broken");
    EXPECT_EQ(saved().originChannel, "");
    AppsFlyerInitializer::OnCoversionDataReceived.Raise(R"({"media_source": "videos", "campaign": "a_net_b"})");
    // The pair holds copies, so it can be compared with the groups read after the relaunch.
    const std::pair groups{saved().randomGroupIdentifier, saved().randomSubGroupIdentifier};
    EXPECT_TRUE(groups.first >= 1 && groups.first <= 10 && groups.second >= 1 && groups.second <= 10);

    Relaunch();
    Start();
    // If this second attribution were taken, the campaign would no longer give NET.
    AppsFlyerInitializer::OnCoversionDataReceived.Raise(R"({"campaign": "cpi"})");

    EXPECT_EQ(saved().originChannel, "videos");
    EXPECT_EQ(saved().sourceSegment, NET);
    EXPECT_EQ(std::pair(saved().randomGroupIdentifier, saved().randomSubGroupIdentifier), groups);
}

TEST_F(SegmentsTest, OnlyPaidPurchasesMakeAPayer)
{
    saved().sourceSegment = PAY;
    profile().webShop().previousPurchases = {{.product = "gift"}};
    Start();
    EXPECT_EQ(SegmentationManager::totalPurchaseCount(), 0);

    const StorePayout payouts[] = {{StorePayoutType::CURRENCY, "coins"}, {StorePayoutType::ITEM, "vip"}};
    SegmentationManager::OnPurchaseComplete(payouts);
    // A purchase that includes the "vip" item does not make a payer, and neither do zero web shop
    // purchases. The saved PAY therefore gives way to ORG.
    SegmentationManager::OnWebShopPurchasesCompleted(0);
    EXPECT_EQ(saved().sourceSegment, ORG);

    // Only the coins are left in the span, and this time the purchase counts.
    SegmentationManager::OnPurchaseComplete(std::span(payouts).first(1));
    EXPECT_EQ(saved().sourceSegment, PAY);
    EXPECT_EQ(saved().lastPurchaseDate, DateTime::UtcNow());
}

TEST_F(SegmentsTest, WinningTheConfiguredLevelMovesThePlayerToCpi)
{
    Config::instance().Set("segmentation.source.nonPayerToCPILevel", 20);
    Start();
    // The setting counts levels from 1 and the index from 0, so winning index 18 is level 19 and
    // changes nothing, while index 19 is level 20.
    for (const auto& [index, expected] : {std::pair(18, ORG), std::pair(19, CPI)}) {
        profile().progress().savedLevel = index;
        SegmentationManager::OnLevelVictory({index, 30, 60});
        EXPECT_EQ(saved().sourceSegment, expected);
    }
}

TEST_F(SegmentsTest, ConfiguredTextsSetSegments)
{
    // No habit is configured yet, so starting must leave the saved one alone.
    saved().habitSegment = HabitSegment::HABIT_4;
    Start();
    EXPECT_EQ(saved().habitSegment, HabitSegment::HABIT_4);

    // The space, the capitals and the dash do not prevent a match with MID. An unknown text such
    // as "habit9" is not skipped: it replaces the saved HABIT_4 with UNKNOWN.
    Config::instance().Set("segmentation.playerEngagement", " MID-");
    Config::instance().Set("segmentation.userPredictionPayer", "yes");
    Config::instance().Set("segmentation.playerHabit", "habit9");

    EXPECT_EQ(saved().engagementSegment, EngagementSegment::MID);
    EXPECT_EQ(saved().predictionPayer, UserPredictionPayer::YES);
    EXPECT_EQ(saved().habitSegment, HabitSegment::UNKNOWN);
}

TEST_F(SegmentsTest, OneUnknownServerHabitFailsAfterTheRestApply)
{
    ProfileServer& server = profile().server();
    server.userLocalHabitSegment = "habit2";
    // This is the one text that cannot be parsed. The error is thrown only after the others have
    // been handled, so the habit and the VIP segment are still saved.
    server.userLocalEngagementSegment = "wild";
    server.userLocalSpendSegment = "none";
    server.userLocalVipSegment = "vip engagement";
    try {
        SegmentationManager::ApplyHabitsChangesFromServer();
        // Reached only if nothing was thrown, which would otherwise let the test pass.
        ADD_FAILURE();
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(),
            "ApplyHabitsChangesFromServer: parsing fails while trying to parse EngagementSegment:wild\n");
    }
    EXPECT_EQ(saved().habitSegment, HabitSegment::HABIT_2);
    EXPECT_EQ(saved().vipSegment, VipSegment::VIP_ENGAGEMENT);
}

TEST_F(SegmentsTest, AResetForgetsTheSegmentsThatItWorksOutAgainAndDrawsANewGroup)
{
    Start();
    SegmentationManager::SetSourceSegment(PAY);
    SegmentationManager::SetEngagementSegment(EngagementSegment::HIGH);
    Config::instance().Set("segmentation.userPredictionPayer", "no");
    const int subGroup = saved().randomSubGroupIdentifier;
    std::vector<SourceSegment> announced;
    const Tracked listener;
    SegmentationManager::OnSourceSegmentChanged.Subscribe(
        listener, [&](SourceSegment segment) { announced.push_back(segment); });

    SegmentationManager::Reset();
    EXPECT_EQ(saved().sourceSegment, ORG) << "worked out again from the country";
    EXPECT_EQ(saved().engagementSegment, EngagementSegment::UNKNOWN);
    EXPECT_EQ(saved().predictionPayer, UserPredictionPayer::NO) << "the configuration still says so";
    // A new draw may repeat the old number, so only its range can be checked.
    EXPECT_THAT(saved().randomGroupIdentifier, testing::AllOf(testing::Ge(1), testing::Le(10)));
    EXPECT_EQ(saved().randomSubGroupIdentifier, subGroup) << "only a group of 0 is drawn again";
    // One announcement is expected: listeners hear the final ORG and no cleared value in between.
    EXPECT_EQ(announced, std::vector{ORG});
}

} // namespace
} // namespace rummage
