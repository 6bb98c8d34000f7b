/*
 * Plays short scenes through the game driver and checks which analytics calls come out, by name,
 * by order and by parameters. The fixture listens to StandIn and gathers what each event call
 * carried. A test then reads either everything gathered since the start, or, through TakeNames,
 * only what one raised event caused. Some scenes are played by taps, while others write the
 * profile first and raise the game's own event directly, so the profile must hold its new values
 * before the raise.
 */
#include "ads/AdvertisingManager.h"
#include "level/Level.h"
#include "platform/ads/TestAds.h"
#include "platform/analytics/StandIn.h"
#include "profile/Profile.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileProgress.h"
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
        // The subscription is made before a test builds its Driver, so the calls of the game's
        // start are gathered too.
        StandIn::OnWritten.Subscribe(m_owner, [this](std::string_view, const Json& line) {
            if (line["call"] != "SendEvent" && line["call"] != "LogEvent")
                return;
            m_names.push_back(line["name"].asString());
            // The parameters are kept by name, so an event sent twice is listed twice in m_names
            // but leaves one entry here.
            m_params.Set(m_names.back(), line["params"]);
        });
    }

    // Hands over the names and leaves the list empty. The parameters stay, so m_params can still
    // be read after the names were taken.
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
    // The purchase enters the history before the event is raised, so that whoever listens finds it
    // already recorded. A restored one is recorded at a price of 0.
    const auto buy = [&](const Json& context) {
        TakeNames();
        const bool isRestored = context.Has("isRestoring");
        Profile::instance().previousPurchases().Add(
            "pack", DateTime::UtcNow(), isRestored ? 0 : 12, 12, "USD", false, isRestored);
        StoreManager::OnPurchaseComplete.Raise(true, product, context);
        return TakeNames();
    };

    // A restored purchase sends nothing and takes no rank: the next one is still reported as the
    // first.
    EXPECT_THAT(buy(Json::Object({{"isRestoring", true}})), IsEmpty());
    // One purchase of 12 at level 120 reaches both spending milestones together. The second, which
    // brings the sum to 24, repeats neither, and from the third on no rank is sent.
    EXPECT_THAT(buy({}), ElementsAre("aix_iap_pEvents", "i_frst_prchsed", "lvl_30_iap_5", "lvl_100_iap_10"));
    EXPECT_EQ(m_params["i_frst_prchsed"]["usd_cost"], "12");
    EXPECT_THAT(buy({}), ElementsAre("aix_iap_pEvents", "i_secnd_prchsed"));
    EXPECT_THAT(buy({}), ElementsAre("aix_iap_pEvents"));
}

TEST_F(ReportingTest, BoosterAndSkillMilestonesAreSentOnlyAtTheirMarks)
{
    Driver game({.profile = PlayerAtLevel(10)});
    game.Home();
    game.Play();
    const auto useBooster = [&](int count, int daysSinceInstall) {
        TakeNames();
        Profile::instance().meta().createdTimestamp = DateTime::UtcNow().AddDays(-daysSinceInstall);
        Profile::instance().progress().boostersUsed = count;
        // The event carries the level being played, which is why the test calls Play before using
        // any booster.
        Level::OnBoosterUsed.Raise(*Level::current());
        return TakeNames();
    };
    EXPECT_THAT(useBooster(1, 0), ElementsAre("booster_used_1_d1", "af_booster_used_1_d1"));
    EXPECT_THAT(useBooster(2, 0), IsEmpty());
    EXPECT_THAT(useBooster(8, 0), ElementsAre("booster_used_8_d1", "af_booster_used_8_d1"));
    // The count of 8 that was just reported on the day of install sends nothing once the install
    // lies a day back.
    EXPECT_THAT(useBooster(8, 1), IsEmpty());

    const auto changeSkill = [&](int skill) {
        SegmentationManager::OnSkillSegmentChanged.Raise(static_cast<SkillSegment>(skill));
        return TakeNames();
    };
    EXPECT_THAT(changeSkill(0), IsEmpty());
    // Skill 4 belongs to all three groups, 6 only to the widest, and 8 to none, so each sends its
    // own name and those of its groups.
    EXPECT_THAT(changeSkill(4), ElementsAre("skill4", "skill_top3456", "skill_top345", "skill_top34"));
    EXPECT_THAT(changeSkill(6), ElementsAre("skill6", "skill_top3456"));
    EXPECT_THAT(changeSkill(8), ElementsAre("skill8"));
}

TEST_F(ReportingTest, AVideoReportsItsRevenueToEveryService)
{
    Driver game({.profile = PlayerAtLevel(10)});
    game.Home();
    game.WaitFor("a video", [] { return AdvertisingManager::instance().CanShowRewardedVideo(); });
    // Drops the events so far, so that the count at the end covers this video alone.
    game.TakeEvents();
    game.Tap("StoreRVButton");
    game.Wait(TestAds::VIDEO_SECONDS + 0.5f);
    game.Tap("TestAds/CloseButton");
    game.Wait(0.5f);

    // m_names still holds the events of the start, hence a superset and not an exact list.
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
