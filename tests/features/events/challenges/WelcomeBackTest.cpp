/*
 * Checks how WelcomeBackManager turns the whole days since the last verified session end into a
 * gift and an easing of the next levels. ReturnAfter() writes that end and a saved level to the
 * profile and relaunches, so each case is decided in a run of its own. The manager's answers and
 * the saved progress are then read back.
 */
#include "backend/OnlineTimeManager.h"
#include "features/events/challenges/welcomeback/WelcomeBackManager.h"
#include "profile/core/ProfileMeta.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

namespace rummage {
namespace {

class WelcomeBackTest : public ChallengeFixture {
protected:
    void SetUp() override
    {
        Set("welcomeBackRewards.enabled", true);
        Set("welcomeBackRewards.minimumLevel", 10);
        Set("game.welcomeBackEase.enabled", true);
        Set("game.welcomeBackEase.minimumLevel", 1);
        Set("game.welcomeBackEase.minimumInactivityDays", 3);
        Set("game.welcomeBackEase.levelsToEase", 3);
        Set("game.welcomeBackEase.itemsMultiplierFirstLevel", 0.5f);
        Set("game.welcomeBackEase.itemsMultiplierSecondLevel", 0.6f);
        Set("game.welcomeBackEase.itemsMultiplierThirdLevelPlus", 0.7f);
        ChallengeFixture::SetUp();
    }

    static WelcomeBackManager& welcomeBack() { return WelcomeBackManager::instance(); }

    /// A run that begins `away` after the last save of the run before, at saved level `level`.
    void ReturnAfter(TimeSpan away, int level = 40)
    {
        Profile::instance().meta().previousSessionEndVerified = m_now - away;
        progress().savedLevel = level;
        Profile::Save();
        Relaunch();
    }
};

TEST_F(WelcomeBackTest, WholeDaysAwayChooseTheFirstBandThatHoldsThemOnceARun)
{
    // Part days are dropped: 2 days 23 hours count as 2 and earn nothing, and 6 days 23 hours
    // count as 6 and stay in the short band.
    const struct {
        TimeSpan away;
        std::string gift;
    } cases[] = {{TimeSpan(2, 23, 0, 0), ""}, {TimeSpan(3, 0, 0, 0), "welcomeBackShort"},
        {TimeSpan(6, 23, 0, 0), "welcomeBackShort"}, {TimeSpan(7, 0, 0, 0), "welcomeBackMedium"},
        {TimeSpan(400, 0, 0, 0), "welcomeBackLong"}};
    for (const auto& c : cases) {
        ReturnAfter(c.away);
        // Asked before Handle(), which settles the gift for the run and answers false from then
        // on.
        EXPECT_EQ(welcomeBack().IsGoingToShowPopup(), !c.gift.empty()) << c.away.totalDays();
        EXPECT_EQ(welcomeBack().Handle(), !c.gift.empty()) << c.away.totalDays();
        EXPECT_EQ(welcomeBack().currentRewardID(), c.gift);
        EXPECT_FALSE(welcomeBack().Handle()) << "decided for this run";
    }
}

TEST_F(WelcomeBackTest, TheGiftWaitsForTheServersTimeAndTheSavedLevel)
{
    m_isClockReady = false;
    ReturnAfter(TimeSpan(5, 0, 0, 0), 9);
    EXPECT_FALSE(welcomeBack().inactiveDays());
    m_isClockReady = true;
    OnlineTimeManager::OnSynchronized.Raise();
    EXPECT_EQ(welcomeBack().inactiveDays(), 5);
    // This refusal doesn't use up the run's decision, so raising the level lets the next call
    // succeed.
    EXPECT_FALSE(welcomeBack().Handle()) << "saved level 9 is below 10";
    progress().savedLevel = 10;
    EXPECT_TRUE(welcomeBack().Handle());
}

TEST_F(WelcomeBackTest, AQualifyingReturnEasesTheNextLevels)
{
    ReturnAfter(TimeSpan(4, 0, 0, 0), 40);
    EXPECT_EQ(progress().welcomeBackEaseStartLevel, 40);
    // Indexed by level - 40: levels 40 to 42 are the three eased ones, and 43 is back to 1.
    const float multipliers[] = {0.5f, 0.6f, 0.7f, 1};
    for (int level = 40; level <= 43; ++level) {
        progress().savedLevel = level;
        EXPECT_FLOAT_EQ(welcomeBack().GetEaseItemsMultiplier(), multipliers[level - 40]) << level;
        EXPECT_EQ(welcomeBack().IsLevelEaseActive(), level < 43) << level;
    }

    // A return on the same day starts nothing new; the ease runs on from where it began.
    progress().savedLevel = 41;
    // Two hours make no whole day, so the start level stays 40 and level 41 counts as 41 - 40 + 1
    // = 2.
    ReturnAfter(TimeSpan::FromHours(2), 41);
    EXPECT_EQ(progress().welcomeBackEaseStartLevel, 40);
    EXPECT_EQ(welcomeBack().GetEaseLevelNum(), 2);
}

} // namespace
} // namespace rummage
