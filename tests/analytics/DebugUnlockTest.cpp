/*
 * Checks how an unlock code is derived from a user id and how submitting one toggles the debug
 * state. The state lives in the preferences as the stored code, so it survives a restart, and it
 * counts only while that code matches the current user.
 */
#include "analytics/DebugUnlock.h"
#include "engine/io/Preferences.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

using DebugUnlockTest = EngineTest;

constexpr const char* USER = "ABCD-1234-EFGH";
/// Worked out by hand from the user id and the development salt, so that a change of either shows.
constexpr const char* CODE = "3pab20jkxjfp";

TEST_F(DebugUnlockTest, TheCodeComesFromTheNormalisedUserID)
{
    // Case, spaces and dashes make no difference to the code.
    for (const char* user : {USER, "abcd1234efgh", "  abcd 1234-efgh "})
        EXPECT_EQ(DebugUnlock::GetUnlockCode(user), CODE) << user;
    EXPECT_EQ(DebugUnlock::GetUnlockCode(USER, true), "3pab-20jk-xjfp");
    EXPECT_NE(DebugUnlock::GetUnlockCode("abcd-1234-efgj"), CODE);
}

TEST_F(DebugUnlockTest, AValidCodeInAnyFormTogglesAndAWrongOneChangesNothing)
{
    const std::string mine = DebugUnlock::GetUnlockCode({}, true);
    EXPECT_FALSE(DebugUnlock::unlocked());

    // This code belongs to another user, so it is refused and nothing is stored.
    EXPECT_FALSE(DebugUnlock::SubmitUnlockCode(CODE));
    EXPECT_FALSE(Preferences::HasKey(DebugUnlock::PREFERENCE_KEY));

    std::string shouted = "  " + mine + " ";
    std::ranges::transform(shouted, shouted.begin(), ::toupper);
    EXPECT_TRUE(DebugUnlock::SubmitUnlockCode(shouted));
    EXPECT_TRUE(DebugUnlock::unlocked());
    EXPECT_EQ(Preferences::GetString(DebugUnlock::PREFERENCE_KEY), DebugUnlock::GetUnlockCode());

    Restart();
    EXPECT_TRUE(DebugUnlock::unlocked());
    // Submitting the same code again locks, and removes the stored key.
    EXPECT_TRUE(DebugUnlock::SubmitUnlockCode(DebugUnlock::GetUnlockCode()));
    EXPECT_FALSE(DebugUnlock::unlocked());
    EXPECT_FALSE(Preferences::HasKey(DebugUnlock::PREFERENCE_KEY));
}

TEST_F(DebugUnlockTest, AnotherUsersStoredCodeReadsAsLocked)
{
    Preferences::SetString(DebugUnlock::PREFERENCE_KEY, CODE);
    EXPECT_FALSE(DebugUnlock::unlocked());
    // Naming the user has the code checked against that user's id, and the current user ends up
    // unlocked.
    EXPECT_TRUE(DebugUnlock::SubmitUnlockCode(CODE, USER));
    EXPECT_TRUE(DebugUnlock::unlocked());
}

} // namespace
} // namespace rummage
