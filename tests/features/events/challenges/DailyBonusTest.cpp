/*
 * Opens the daily bonus on chosen days and hours and checks what can be claimed, how the streak
 * and the weekday bits change, and when the popup is due. Most tests go through ClaimAfter, which
 * moves the clock, relaunches, draws the lists and claims, so each claim starts from what the
 * previous one saved. The order matters, since a claim made before Refresh has drawn the lists has
 * no effect. Tests of the popup's triggers set the session and profile values directly instead.
 */
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "profile/events/ProfileDailyBonus.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {
namespace {

/// The daily bonus alone, unlocked from the first level. The fixture's clock starts on Tuesday 2026-12-15, 12:00.
class DailyBonusTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        // The keys are set before the base SetUp so that the manager starts with them.
        Set("dailyBonus.enabled", true);
        Set("dailyBonus.minimumLevel", 0);
        FeatureFixture::SetUp();
    }
    void InstallFeatures() override { scene().AddManager<DailyBonusManager>(); }

    static DailyBonusManager& bonus() { return DailyBonusManager::instance(); }
    static ProfileDailyBonus& saved() { return DailyBonusManager::profile(); }

    /// Opens the game `days` later at `hour`, draws the lists as the popup does, and claims if one is pending.
    bool ClaimAfter(double days, int hour = 12)
    {
        // The time of day is dropped before the days are added, so `days` counts calendar days and
        // not spans of 24 hours. From 23:00, one day later at hour 0 is just one hour ahead.
        m_now = m_now.date().AddDays(days).AddHours(hour);
        Relaunch();
        bonus().Refresh(true);
        if (!bonus().hasRewardsPending())
            return false;
        bonus().MarkClaim();
        return true;
    }
};

TEST_F(DailyBonusTest, OneClaimEachLocalCalendarDay)
{
    EXPECT_TRUE(bonus().hasRewardsPending());
    bonus().MarkClaim();
    EXPECT_EQ(saved().daysCollected(), 0) << "a claim before the lists are drawn is ignored";
    EXPECT_TRUE(ClaimAfter(0, 23));
    EXPECT_FALSE(bonus().hasRewardsPending());
    // The wait runs to the next midnight and not for 24 hours: one hour when claimed at 23:00, a
    // full day when claimed at 0:00.
    EXPECT_EQ(bonus().timeToNextClaim(), TimeSpan::FromHours(1));
    EXPECT_FALSE(ClaimAfter(0, 23));
    EXPECT_TRUE(ClaimAfter(1, 0)) << "midnight opens the next day";
    EXPECT_EQ(saved().daysCollected(), 2);
    EXPECT_EQ(bonus().timeToNextClaim(), TimeSpan::FromDays(1));

    m_isClockReady = false;
    Relaunch();
    EXPECT_FALSE(bonus().hasRewardsPending());
}

TEST_F(DailyBonusTest, AMissedDayRestartsTheStreakOnlyWhenConfigured)
{
    for (const bool resets : {false, true}) {
        Set("dailyBonus.resetProgressOnMissedDays", resets);
        // The reset profile is saved at once because ClaimAfter relaunches, which would otherwise
        // bring back the claims of the previous pass.
        Profile::Reset();
        Profile::Save();
        ASSERT_TRUE(ClaimAfter(0));
        ASSERT_TRUE(ClaimAfter(1));
        ASSERT_TRUE(ClaimAfter(1)) << "a claim the next day keeps the streak";
        // Three claims on consecutive days are followed by a gap of one day. With the reset on,
        // this claim starts again at 1 and the maximum stays 3; with it off, it is simply the
        // fourth.
        ASSERT_TRUE(ClaimAfter(2));
        EXPECT_EQ(saved().daysCollected(), resets ? 1 : 4) << resets;
        EXPECT_EQ(saved().maxDaysCollected, resets ? 3 : 4) << resets;
    }
}

TEST_F(DailyBonusTest, WeekdayBitsBelongToTheWeekOfTheLastClaim)
{
    Set("dailyBonus.weekdayBased", true);
    Relaunch();
    // Bit 0 is Monday and bit 6 is Sunday, so Tuesday the 15th sets bit 1 and Wednesday the 16th
    // sets bit 2.
    const int tuesday = 1 << 1;
    const int wednesday = 1 << 2;
    ASSERT_TRUE(ClaimAfter(0));
    ASSERT_TRUE(ClaimAfter(1));
    EXPECT_EQ(saved().weekdaysCollected, tuesday | wednesday);
    // The next Monday is never opened: the bits of last week must not show this Wednesday as claimed.
    ASSERT_TRUE(ClaimAfter(7));
    EXPECT_EQ(saved().weekdaysCollected, wednesday);
    // A Sunday of the same week keeps them.
    ASSERT_TRUE(ClaimAfter(4));
    EXPECT_EQ(saved().weekdaysCollected, wednesday | 1 << 6);
    // And a Monday clears them before its claim.
    ASSERT_TRUE(ClaimAfter(1));
    EXPECT_EQ(saved().weekdaysCollected, 1);
}

TEST_F(DailyBonusTest, TheFirstWeeksOneTimeRewardSitsOnTheDayOfTheFirstShow)
{
    Set("dailyBonus.weekdayBased", true);
    Relaunch();
    // Here the weekday is a plain index counted from Monday as 0, not a bit as in the saved mask.
    const int tuesday = 1;
    EXPECT_TRUE(bonus().IsTheFirstEverReward(tuesday));
    EXPECT_FALSE(bonus().IsTheFirstEverReward(tuesday + 1));
    saved().showedPopupForFirstTime = true;
    saved().firstTimePopupSeen = Clock::now();
    // The first show is on Tuesday the 15th. The reward stays on the Tuesday slot through
    // Wednesday (1) and Sunday (5), and is gone on Monday the 21st (6), when a new week begins.
    for (const auto& [daysLater, carries] :
        std::initializer_list<std::pair<int, bool>>{{1, true}, {5, true}, {6, false}}) {
        m_now = m_now.AddDays(daysLater);
        EXPECT_EQ(bonus().IsTheFirstEverReward(tuesday), carries) << daysLater;
        // The clock goes back so that every offset is measured from the first show and the offsets
        // do not add up.
        m_now = m_now.AddDays(-daysLater);
    }
    EXPECT_FALSE(bonus().IsTheFirstEverReward(tuesday + 1));
}

TEST_F(DailyBonusTest, TheTriggerKeys)
{
    const struct {
        const char* key;
        bool played;
        bool won;
        bool shows;
    } cases[] = {
        {"dailyBonus.triggerAfterLevelOnly", false, false, false},
        {"dailyBonus.triggerAfterLevelOnly", true, false, true},
        {"dailyBonus.triggerAfterLevelWinOnly", true, false, false},
        {"dailyBonus.triggerAfterLevelWinOnly", true, true, true},
        {"dailyBonus.triggerAfterLevelLoseOnly", true, true, false},
        {"dailyBonus.triggerAfterLevelLoseOnly", true, false, true},
    };
    for (const auto& trigger : cases) {
        Configure(trigger.key, true);
        bonus().PlayedMatchThisSession(trigger.played, trigger.won);
        EXPECT_EQ(bonus().IsGoingToShowPopup(), trigger.shows) << trigger.key << trigger.played << trigger.won;
        // The key is switched off and the game relaunched so that neither this trigger nor the
        // match just played reaches the next row.
        Configure(trigger.key, false);
        Relaunch();
    }

    EXPECT_TRUE(bonus().IsGoingToShowPopup()) << "the first time";
    saved().showedPopupForFirstTime = true;
    // A popup shown today blocks another one under the default rule.
    saved().lastShowedForcePopup = Clock::now();
    EXPECT_FALSE(bonus().IsGoingToShowPopup()) << "once a day";
    // Saving keeps today's popup on record across the relaunch. The session trigger shows the
    // popup even so, until it has been shown in the current session.
    Profile::Save();
    Set("dailyBonus.triggerOnSessionStartOnly", true);
    Relaunch();
    EXPECT_TRUE(bonus().IsGoingToShowPopup()) << "once a run while pending";
    bonus().ShownInCurrentSession(true);
    EXPECT_FALSE(bonus().IsGoingToShowPopup());
}

} // namespace
} // namespace rummage
