/*
 * Relaunches the game at chosen distances in time and checks the count of login days, which needs
 * the server's clock to be ready.
 */
#include "backend/OnlineTimeManager.h"
#include "features/events/challenges/loginstreak/LoginStreakManager.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

namespace rummage {
namespace {

class LoginStreakTest : public ChallengeFixture {
protected:
    static ProfilePlayer& player() { return Profile::instance().player(); }
};

TEST_F(LoginStreakTest, ADayIsTwentyFourHoursSinceTheLastLoginThatCounted)
{
    EXPECT_EQ(player().daysStreakLogin(), 1);
    EXPECT_EQ(player().lastLogin, Clock::now());
    // Hours are counted from the last login that counted. The login at 23 hours is ignored, so the
    // next one stands at 47 and makes 2. Later, 23.9 is ignored and 48 more make 71.9, which is
    // too long and restarts at 1.
    const struct {
        double hoursLater;
        int streak;
    } logins[] = {{23, 1}, {24, 2}, {47, 3}, {23.9, 3}, {48, 1}};
    for (const auto& login : logins) {
        m_now = m_now.AddHours(login.hoursLater);
        Relaunch();
        EXPECT_EQ(player().daysStreakLogin(), login.streak) << login.hoursLater;
    }
    EXPECT_EQ(player().maxDaysStreakLogin, 3);
}

TEST_F(LoginStreakTest, NothingCountsWithoutTheServersTime)
{
    m_now = m_now.AddHours(30);
    m_isClockReady = false;
    Relaunch();
    EXPECT_EQ(player().daysStreakLogin(), 1);
    m_isClockReady = true;
    // The sync event alone makes the pending login count, without another launch.
    OnlineTimeManager::OnSynchronized.Raise();
    EXPECT_EQ(player().daysStreakLogin(), 2);
}

} // namespace
} // namespace rummage
