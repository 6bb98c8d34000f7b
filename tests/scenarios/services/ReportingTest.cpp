#include "ads/AdvertisingManager.h"
#include "platform/ads/TestAds.h"
#include "platform/analytics/StandIn.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"
#include "segmentation/SegmentationManager.h"
#include "store/StoreManager.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class ReportingTest : public testing::Test {
protected:
    ReportingTest()
    {
        StandIn::OnWritten.Subscribe(m_owner, [this](std::string_view, const Json& line) {
            if (line["call"] != "SendEvent" && line["call"] != "LogEvent")
                return;
            m_names.push_back(line["name"].asString());
            m_params.Set(m_names.back(), line["params"]);
        });
    }

    std::vector<std::string> TakeNames() { return std::exchange(m_names, {}); }

    Tracked m_owner;
    std::vector<std::string> m_names;
    Json m_params;
};

TEST_F(ReportingTest, AStartNamesThePlayerOnceAndAWinSendsItsMilestones)
{
    Driver game({.profile = PlayerAtLevel(25)});
    game.Home();
    game.Play();
    game.Win();
    EXPECT_EQ(std::ranges::count(m_names, "af_login"), 1);
    EXPECT_EQ(std::ranges::count(m_names, "level_completed_25"), 2) << "one for each service";
    EXPECT_EQ(m_params["level_started"]["i_max_level"], "25");
    EXPECT_EQ(m_params["level_completed"]["i_max_level"], "25");
}

TEST_F(ReportingTest, PurchasesSendTheirRankAndEachSpendingMilestoneOnce)
{
    Driver game({.profile = PlayerAtLevel(120)});
    game.Home();
    StoreProduct product;
    product.id = "pack";
    product.localizedPrice = 12;
    product.isoCurrencyCode = "USD";
    const auto buy = [&](const Json& context) {
        TakeNames();
        const bool isRestored = context.Has("isRestoring");
        Profile::instance().previousPurchases().Add(
            "pack", DateTime::UtcNow(), isRestored ? 0 : 12, 12, "USD", false, isRestored);
        StoreManager::OnPurchaseComplete.Raise(true, product, context);
        return TakeNames();
    };

    EXPECT_THAT(buy(Json::Object({{"isRestoring", true}})), IsEmpty());
    EXPECT_THAT(buy({}), ElementsAre("aix_iap_pEvents", "i_frst_prchsed", "lvl_30_iap_5", "lvl_100_iap_10"));
    EXPECT_EQ(m_params["i_frst_prchsed"]["usd_cost"], "12");
    EXPECT_THAT(buy({}), ElementsAre("aix_iap_pEvents", "i_secnd_prchsed"));
    EXPECT_THAT(buy({}), ElementsAre("aix_iap_pEvents"));
}

TEST_F(ReportingTest, AVideoReportsItsRevenueToEveryService)
{
    Driver game({.profile = PlayerAtLevel(10)});
    game.Home();
    game.WaitFor("a video", [] { return AdvertisingManager::instance().CanShowRewardedVideo(); });
    game.TakeEvents();
    game.Tap("StoreRVButton");
    game.Wait(TestAds::VIDEO_SECONDS + 0.5f);
    game.Tap("TestAds/CloseButton");
    game.Wait(0.5f);

    EXPECT_THAT(
        m_names, IsSupersetOf({"i_ad", "engine_adInfo", "custom_ad_impression", "ad_impression", "i_watch_ended"}));
    EXPECT_EQ(m_params["ad_impression"]["ad_format"], "rewarded");
    EXPECT_NEAR(
        m_params["engine_adInfo"]["adValue"].asDouble(), m_params["ad_impression"]["value"].asDouble(-1), 1e-12);
    const Json events = game.TakeEvents();
    EXPECT_EQ(std::ranges::count_if(events.items(),
                  [](const Json& event) {
                      return event["name"] == "adInfo" && event["params"]["adType"] == "rewardedVideo";
                  }),
        1);
}

} // namespace
} // namespace rummage
