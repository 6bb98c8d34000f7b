/*
 * Checks the weekend pass end to end by moving a test clock through its window and reading the
 * results from the saved profile, the coin balance and the recorded analytics. The fixture
 * configures the pass and launches on a Saturday inside the window, so a test body starts with a
 * running pass. Progress comes either from levels really played or from totals written straight
 * into the save. A purchase is raised as a store event, after which the manager's status, rewards
 * and claims are compared with expectations.
 */
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/PassesFeature.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/passes/ProfilePasses.h"
#include "store/StoreManager.h"
#include "tests/features/FeatureFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using Status = LevelPassStatus;
using Fill = LevelPassManager::ProgressFillStep;

/// The window of the fixture's week: Friday 11:00 to Monday 11:00.
const DateTime WINDOW_START{2026, 12, 18, 11};
const DateTime WINDOW_END{2026, 12, 21, 11};

class LevelPassTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("levelPass.enabled", true);
        Set("levelPass.minimumLevel", 1);
        Set("levelPass.lastChanceHours", 1);
        // Set before the launch, because the pass picks its window from the clock while starting
        // up; Saturday 9:00 falls inside it.
        m_now = DateTime{2026, 12, 19, 9};
        Launch();
    }

    void InstallFeatures() override { InstallPasses(scene()); }

    static LevelPassManager& pass() { return LevelPassManager::instance(); }
    static ProfileLevelPass& saved() { return Profile::instance().levelPass(); }
    static int coins() { return Profile::instance().player().coins.value(); }

    // Raises the store's completion event instead of setting a premium flag, so the pass's own
    // purchase handling runs. The flag passed on tells a last chance purchase from an ordinary
    // one.
    static void Buy(bool isLastChance)
    {
        StoreProduct product;
        product.id = pass().GetProductIdByHabitGroup();
        StoreManager::OnPurchaseComplete.Raise(true, product, pass().AsEngineAnalytics(isLastChance));
    }

    // Plays a real level, so the win reaches the pass through the game's events and produces its
    // analytics, which HaveWon skips.
    void WinLevel()
    {
        Start();
        Win();
        Step();
    }

    /// Wins already counted, as if played.
    void HaveWon(int levels)
    {
        saved().levelsCompleted = levels;
        // The saved level moves along with the count, because the pass can recompute its wins from
        // that level and the two must agree.
        Profile::instance().progress().savedLevel += levels;
    }

    // Drains the reports it returns, so each call sees just the actions since the previous one.
    std::vector<std::string> Actions()
    {
        std::vector<std::string> actions;
        for (const Json& report : reports->byName["challenge"])
            actions.push_back(report["challengeAction"].asString());
        reports->byName.erase("challenge");
        return actions;
    }

    // Adds up coins and ignores other reward types, which makes the result comparable with a
    // change in the coin balance.
    static int Sum(const std::vector<Reward>& rewards)
    {
        int coins = 0;
        for (const Reward& reward : rewards)
            coins += reward.type == Reward::Type::COIN ? reward.amount : 0;
        return coins;
    }
};

TEST_F(LevelPassTest, TheWindowOpensOnFridayAndAFridayAfterItsStartWaitsAWeek)
{
    struct Case {
        DateTime now, start;
    };
    const DateTime nextWeek = WINDOW_START + TimeSpan::FromDays(7);
    // The end of the window is exclusive: Monday 10:59 still belongs to the running week, while
    // 11:00 already gives the next. Friday 10:00 waits for the same day's start, but Friday 12:00
    // gets the following week, although Saturday joins the window already open.
    for (const Case& c : {Case{{2026, 12, 19, 9}, WINDOW_START}, Case{{2026, 12, 21, 10, 59}, WINDOW_START},
             Case{{2026, 12, 21, 11}, nextWeek}, Case{{2026, 12, 18, 10}, WINDOW_START},
             Case{{2026, 12, 18, 12}, nextWeek}}) {
        m_now = c.now;
        EXPECT_EQ(pass().GetStartTime(), c.start) << c.now.ToString();
    }
}

TEST_F(LevelPassTest, WonLevelsFillNineTiersAndTheLastWinCompletesThePass)
{
    EXPECT_EQ(pass().status(), Status::ACTIVE);
    EXPECT_EQ(saved().startTime, WINDOW_START);
    EXPECT_EQ(saved().endTime, WINDOW_END);
    EXPECT_EQ(saved().currentLevelPassStartedFromLevel, Profile::instance().progress().savedLevel + 1);
    for (int tier = 0; tier < LevelPassManager::TIERS_AMOUNT; ++tier) {
        EXPECT_EQ(pass().FreeRewards(tier).empty(), !LevelPassManager::HasFreeSide(tier)) << tier;
        EXPECT_FALSE(pass().PremiumRewards(tier).empty()) << tier;
    }
    EXPECT_THAT(Actions(), ElementsAre("started"));

    // Five wins finish a tier, so the index moves from 0 to 1.
    for (int i = 0; i < 5; ++i)
        WinLevel();
    EXPECT_EQ(pass().CurrentTierIndex(), 1);
    EXPECT_TRUE(pass().isTierFinished);
    EXPECT_TRUE(pass().HandleMoveToScreen()) << "the first tier opens the screen";
    EXPECT_THAT(Actions(), ElementsAre("tier1"));

    // One win short of the end, since nine tiers of five make 45. The first win finishes tier nine
    // and the pass; the second must neither raise the count nor report again.
    saved().levelsCompleted = 44;
    WinLevel();
    WinLevel();
    EXPECT_EQ(saved().levelsCompleted, 45);
    EXPECT_THAT(Actions(), ElementsAre("tier9", "completed"));
}

TEST_F(LevelPassTest, TheBarFillsTierByTier)
{
    struct Case {
        int from, to;
        std::vector<Fill> steps;
    };
    // From 3 to 12 wins, the first tier starts at 3/5 = 0.6, the second fills whole and the third
    // stops at 2/5 = 0.4. Ending exactly on 10 still yields an empty step for the tier just
    // opened, but at 45 no tier follows, so no such step appears.
    for (const Case& c : {Case{3, 12, {{0, 0.6f, 1}, {1, 0, 1}, {2, 0, 0.4f}}},
             Case{3, 10, {{0, 0.6f, 1}, {1, 0, 1}, {2, 0, 0}}}, Case{40, 45, {{8, 0, 1}}}, Case{7, 7, {}}}) {
        saved().lastLevelProgressShown = c.from;
        saved().levelsCompleted = c.to;
        EXPECT_EQ(pass().GetProgressFillSteps(), c.steps) << c.from << " to " << c.to;
    }
}

TEST_F(LevelPassTest, ClaimAllPaysEachSideOnceAcrossARestart)
{
    HaveWon(10);
    const int start = coins();
    const int free = Sum(pass().FreeRewards(0)) + Sum(pass().FreeRewards(1));
    EXPECT_TRUE(pass().ClaimAll());
    EXPECT_FALSE(pass().ClaimAll());
    EXPECT_EQ(coins(), start + free);

    // Buying after the free side was claimed must make the same two tiers claimable again, for
    // their premium side alone.
    Buy(false);
    EXPECT_TRUE(pass().HasPremiumPass());
    const int premium = Sum(pass().PremiumRewards(0)) + Sum(pass().PremiumRewards(1));
    EXPECT_TRUE(pass().hasRewardsPending());
    EXPECT_TRUE(pass().ClaimAll());
    // The claim marks have to come back from the save, or the relaunched pass would pay a second
    // time.
    Relaunch();
    EXPECT_FALSE(pass().ClaimAll());
    EXPECT_EQ(coins(), start + free + premium);
}

TEST_F(LevelPassTest, ClaimAllGrantsEachSideAsItsOwnTiersClaim)
{
    HaveWon(15);
    Buy(false);
    // Leaves just the claim's own reports to compare below.
    reports->byName.erase("rewardReceived");
    std::vector<std::pair<int, bool>> shown;
    EXPECT_TRUE(pass().ClaimAll([&](int tier, bool isPremium, const std::vector<Reward>& rewards) {
        EXPECT_EQ(rewards, isPremium ? pass().PremiumRewards(tier) : pass().FreeRewards(tier));
        shown.emplace_back(tier, isPremium);
    }));
    // Fifteen wins finish three tiers. Tier 1 has no free side, so five claims come out, ordered
    // by tier with the free side first.
    EXPECT_THAT(shown,
        ElementsAre(
            std::pair{0, false}, std::pair{0, true}, std::pair{1, true}, std::pair{2, false}, std::pair{2, true}));
    std::vector<std::string> tiers;
    for (const Json& report : reports->byName["rewardReceived"])
        tiers.push_back(report["challengeAction"].asString());
    EXPECT_THAT(tiers, ElementsAre("tier0", "tier0", "tier1", "tier2", "tier2"));
    EXPECT_FALSE(pass().hasRewardsPending());
}

TEST_F(LevelPassTest, AfterTheWindowATierWonWithoutThePremiumGetsALastChance)
{
    // Four wins finish no tier, so there is nothing to sell after the window; the fifth finishes
    // one and opens the last chance.
    for (const auto& [won, lastChance] : {std::pair{4, false}, {5, true}}) {
        pass().ResetLevelPass();
        m_now = DateTime{2026, 12, 19, 9};
        Step();
        ASSERT_EQ(pass().status(), Status::ACTIVE);
        HaveWon(won);
        // Half an hour past the end lies within the one hour of last chance that the fixture
        // configures.
        m_now = WINDOW_END.AddHours(0.5);
        Step();
        EXPECT_EQ(pass().status(), lastChance ? Status::LAST_CHANCE : Status::NON_ACTIVE) << won;
        EXPECT_EQ(pass().IsLastChanceActive(), lastChance) << won;
    }
    EXPECT_TRUE(pass().IsGoingToShowLastChancePopup());
    EXPECT_TRUE(pass().HandleLastChanceStartedPopup());
    EXPECT_GT(Sum(pass().GetLastChanceRewards()), 0);
    // Discards the earlier actions, so the next check sees the purchase alone.
    Actions();

    Buy(true);
    EXPECT_THAT(Actions(), ElementsAre("LevelPassLastChance"));
    EXPECT_FALSE(saved().isEventRunning);
    EXPECT_EQ(pass().status(), Status::NON_ACTIVE);
    EXPECT_EQ(saved().startTime, WINDOW_START + TimeSpan::FromDays(7));
}

TEST_F(LevelPassTest, APremiumOwnerTakesTheRestInOneOverlayAfterTheWindow)
{
    Buy(false);
    HaveWon(5);
    // Two hours is beyond the last chance hour as well, yet the owner's unclaimed rewards keep the
    // pass in its reward state.
    m_now = WINDOW_END.AddHours(2);
    Step();
    EXPECT_EQ(pass().status(), Status::SHOW_REWARD);
    EXPECT_TRUE(pass().IsNeedToShowRewardOverlay());
    const int start = coins();
    const int due = Sum(pass().GetUnclaimedRewards());
    pass().ClaimEndOfPassRewards();
    EXPECT_EQ(coins(), start + due);
    EXPECT_EQ(pass().status(), Status::NON_ACTIVE);
    EXPECT_EQ(saved().levelPassesAlreadyFinished, 0);
}

TEST_F(LevelPassTest, TheHabitGroupTakenAtSchedulingChoosesTheProduct)
{
    struct Case {
        HabitSegment segment;
        const char* product;
    };
    for (const Case& c : {Case{HabitSegment::UNKNOWN, "levelPassPremium1"},
             Case{HabitSegment::HABIT_3, "levelPassPremium2"}, Case{HabitSegment::HABIT_5, "levelPassPremium3"}}) {
        Profile::instance().segmentation().habitSegment = c.segment;
        pass().CleanupExpiredPassData();
        // Changing the segment after scheduling must not change the product, which follows the
        // group stored by the cleanup above.
        Profile::instance().segmentation().habitSegment = HabitSegment::HABIT_1;
        EXPECT_EQ(pass().GetProductIdByHabitGroup(), c.product);
    }
    EXPECT_TRUE(LevelPassManager::IsLevelPassProduct("levelPassPremium2"));
    EXPECT_FALSE(LevelPassManager::IsLevelPassProduct(""));
}

TEST_F(LevelPassTest, AGiftOfLevelsMovesTheStartAndAJumpCountsThemWon)
{
    HaveWon(7);
    Profile::instance().progress().savedLevel += 20;
    // Moves the start past the 20 gifted levels, so the sync still finds 7 wins. The next 20 come
    // without this call and count as won: 7 + 20 = 27.
    pass().RecalculateStartLevel();
    EXPECT_TRUE(pass().SyncProgressAfterIncreasingLevels());
    EXPECT_EQ(saved().levelsCompleted, 7);

    Profile::instance().progress().savedLevel += 20;
    EXPECT_TRUE(pass().SyncProgressAfterIncreasingLevels());
    EXPECT_EQ(saved().levelsCompleted, 27);
}

} // namespace
} // namespace rummage
