/*
 * Checks two helpers that the challenges share: one merges a list of rewards by type, the other
 * builds and sends a report. The reports are compared as whole JSON texts, so the order of their
 * members counts too.
 */
#include "features/events/challenges/ChallengeReport.h"
#include "features/events/challenges/MergedRewards.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

namespace rummage {
namespace {

using Type = Reward::Type;

TEST(MergedRewards, OneRewardOfEachTypeInTheOrderTheyFirstCome)
{
    Reward frame(Type::AVATAR_FRAME, 1, 2);
    frame.metadata = "gold";
    // The coins stop at INT32_MAX instead of overflowing and keep the weight 3 of the first entry.
    // The magnets add up to 3, and the frame keeps its metadata.
    const std::vector<Reward> merged = MergeByType({Reward(Type::COIN, 100, 3), Reward(Type::MAGNET, 1), frame,
        Reward(Type::COIN, 50, 7), Reward(Type::MAGNET, 2), Reward(Type::COIN, INT32_MAX)});

    EXPECT_EQ(merged, (std::vector<Reward>{Reward(Type::COIN, INT32_MAX, 3), Reward(Type::MAGNET, 3), frame}));
    EXPECT_TRUE(MergeByType({}).empty());
}

class ChallengeReportTest : public ChallengeFixture { };

TEST_F(ChallengeReportTest, NamesTheChallengeAndKeepsTheOrderOfItsMembers)
{
    const TimeSpan left = TimeSpan::FromMinutes(90.5);
    // The members follow the order of the calls, with the name first. A date becomes an id of day,
    // month and year.
    ChallengeReport("starRise")
        .Add("starRiseTier", 2)
        .id(DateTime(2026, 12, 7, 11))
        .action("ended")
        .minutesLeft(left)
        .Send();
    // The same 90.5 minutes are sent as 90 here, because wholeMinutesLeft drops the fraction.
    ChallengeReport("weeklyChallenge")
        .progress(12)
        .id("w3")
        .action(ChallengeReport::tier(3))
        .wholeMinutesLeft(left)
        .Send();

    const std::vector<Json> sent = Take("challenge");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Dump(),
        R"({"challengeName":"starRise","starRiseTier":2,"challengeID":"07122026",)"
        R"("challengeAction":"ended","challengeTimeLeft":90.5})");
    EXPECT_EQ(sent[1].Dump(),
        R"({"challengeName":"weeklyChallenge","challengeProgress":12,"challengeID":"w3",)"
        R"("challengeAction":"tier3","challengeTimeLeft":90})");
}

} // namespace
} // namespace rummage
