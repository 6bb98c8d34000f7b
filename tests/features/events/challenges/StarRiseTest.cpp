/*
 * Plays a star-collecting event from start to handover: wins add stars, stars reach milestones,
 * and each milestone gives its rewards once. The ladder in SetUp has two rungs, "low" at 10 stars
 * and "high" at 30, and most expected values follow from it. An event has to be started with
 * HandleStartEventPopup before wins or claims count, and from then on its stars, targets, dates
 * and claim flags live in the saved profile, which several tests write directly.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "economy/rewards/RewardManager.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

namespace rummage {
namespace {

class StarRiseTest : public ChallengeFixture {
protected:
    void SetUp() override
    {
        Set("starRise.enabled", true);
        Set("starRise.unlockLevel", 0);
        Set("starRise.minimumLevelRegular", -1);
        Set("starRise.milestones.tiersRewards", Json::Array({"low", "high"}));
        Set("starRise.milestones.tiersTarget.0", 10);
        Set("starRise.milestones.tiersTarget.1", 30);
        ChallengeFixture::SetUp();
        // Both rungs give coins so that merging can be tested: 100 from "low", and 50 plus a
        // magnet from "high".
        RewardManager::instance().Load(Json::Parse(R"({"low": [[{"type": "coin", "amount": 100}]],
            "high": [[{"type": "coin", "amount": 50}], [{"type": "magnet", "amount": 1}]]})"));
    }

    static StarRiseManager& starRise() { return StarRiseManager::instance(); }
    static ProfileStarRise& saved() { return Profile::instance().starRise(); }
    static int coins() { return Profile::instance().player().coins; }

    /// Wins a level with three stars at the attempt given, and closes it.
    void WinWithThreeStars(int attempt = 1)
    {
        // The attempts before the start and at the win are both set, so that the win is judged as
        // exactly the attempt asked for.
        progress().attempts = attempt - 1;
        Start();
        progress().attempts = attempt;
        Win();
        ASSERT_EQ(level->stats().starsAwarded, 3);
        level->End();
        Step();
    }

    void StartEvent() { ASSERT_TRUE(starRise().HandleStartEventPopup()); }
};

TEST_F(StarRiseTest, WinsInARowAtTheFirstTryRaiseTheMultiplierToFive)
{
    StartEvent();
    std::vector<int> added;
    for (int i = 0; i < 6; ++i) {
        WinWithThreeStars();
        added.push_back(starRise().calculatedStarsToAdd());
    }
    // Three stars are multiplied by 1, 2, 3, 4, 5 and again 5, which adds up to the 60 used below.
    EXPECT_EQ(added, (std::vector{3, 6, 9, 12, 15, 15}));

    // A win after a failed attempt scores x1 and starts the streak again.
    WinWithThreeStars(2);
    EXPECT_EQ(starRise().calculatedStarsToAdd(), 3);
    WinWithThreeStars();
    EXPECT_EQ(starRise().calculatedStarsToAdd(), 6);
    EXPECT_EQ(saved().currentStars, 60 + 3 + 6);

    // A quit and a retry start it from x1.
    starRise().OnLevelLost();
    EXPECT_EQ(starRise().multiplier(), 1);
}

TEST_F(StarRiseTest, TheTwiceWeeklyWindowsOpenOnMondayAndWednesdayAtEleven)
{
    const DateTime monday(2026, 12, 14, 11);
    const DateTime wednesday(2026, 12, 16, 11);
    const DateTime nextMonday(2026, 12, 21, 11);
    const struct {
        DateTime now;
        DateTime start;
    } cases[] = {
        {monday.AddSeconds(-1), monday},
        {monday, monday},
        {wednesday.AddSeconds(-1), monday},
        {wednesday, wednesday},
        {DateTime(2026, 12, 18, 11), nextMonday},
        {DateTime(2026, 12, 20, 23), nextMonday},
    };
    Set("starRise.isTwoTimesPerWeek", true);
    for (const auto& c : cases) {
        m_now = c.now;
        const auto [start, end] = starRise().GetNextEventTiming();
        EXPECT_EQ(start, c.start) << c.now.ToString();
        EXPECT_EQ(end, c.start.AddDays(2)) << c.now.ToString();
        // The window returned is the current one or, in a gap, the next one. The clock is
        // therefore inside it exactly when its start has been reached.
        EXPECT_EQ(starRise().IsInsideEventWindow(), c.now >= c.start) << c.now.ToString();
    }
}

TEST_F(StarRiseTest, TheBackToBackWindowsFollowEachOtherFromTheAnchor)
{
    // 10:00 on 28 August falls in the window that opened at 11:00 the day before, as the windows
    // change at 11:00 and not at midnight.
    const auto window = StarRiseManager::GetBackToBackWindow(DateTime(2025, 8, 28, 10));
    EXPECT_EQ(window.first, DateTime(2025, 8, 27, 11));
    EXPECT_EQ(window.second, DateTime(2025, 8, 29, 11));

    m_now = DateTime(2026, 12, 15, 12);
    StartEvent();
    EXPECT_LE(saved().startDate, m_now);
    EXPECT_GT(saved().endDate, m_now);
    EXPECT_EQ(saved().endDate - saved().startDate, TimeSpan::FromDays(2));
    // An event is already running, so a second start is refused.
    EXPECT_FALSE(starRise().HandleStartEventPopup());
}

TEST_F(StarRiseTest, ABoundaryBelongsToTheUpperRungAndClaimFlagsCountFromTheTop)
{
    StartEvent();
    ASSERT_EQ(starRise().totalMilestones(), 2);
    EXPECT_EQ(starRise().GetMilestoneIndex(9), 0);
    // The rungs cover 0 to 9 and 10 upwards, and totals beyond the top target stay on the last
    // rung.
    EXPECT_EQ(starRise().GetMilestoneIndex(10), 1);
    EXPECT_EQ(starRise().GetMilestoneIndex(99), 1);
    // With two rungs, flag 0 belongs to the top one and flag 1 to the lowest. Indexing
    // rewardsClaimed by milestone would mark the wrong rung.
    EXPECT_EQ(starRise().ClaimFlagOf(0), 1);

    saved().currentStars = 9;
    EXPECT_TRUE(starRise().ClaimMilestone(0).empty()) << "not reached";
    saved().currentStars = 10;
    EXPECT_EQ(starRise().GetUnclaimedRewardsCount(), 1);
    EXPECT_EQ(starRise().ClaimMilestone(0), (std::vector{Reward(Reward::Type::COIN, 100)}));
    EXPECT_TRUE(saved().rewardsClaimed[1]);
    EXPECT_TRUE(starRise().ClaimMilestone(0).empty());
    EXPECT_EQ(starRise().GetUnclaimedRewardsCount(), 0);
}

TEST_F(StarRiseTest, ALadderThatCannotBeUsedShowsNothing)
{
    // Eleven rewards are too many, even though the loop below gives every one of them a rising
    // target. The empty list also leaves no ladder, while a single reward still makes a ladder of
    // one rung.
    const Json tooMany = Json::Array({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"});
    for (const Json& rewards : {Json::Array({"low"}), Json::Array(), tooMany}) {
        Configure("starRise.milestones.tiersRewards", rewards);
        for (int i = 0; i < 11; ++i)
            Configure(fmt::format("starRise.milestones.tiersTarget.{}", i), 10 * (i + 1));
        Configure("starRise.milestones.tiersTarget.1", rewards.size() == 1 ? 30 : 20);
        starRise().InitMilestones();
        EXPECT_EQ(starRise().totalMilestones(), rewards.size() == 1 ? 1 : 0) << rewards.Dump();
        EXPECT_EQ(starRise().CanContinueProgressRewards(), rewards.size() == 1) << rewards.Dump();
    }
}

TEST_F(StarRiseTest, ARemoteTargetTextIsTakenWholeOrNotAtAll)
{
    // The first text does not parse, the second lacks the target of rung 1, and the third has a
    // word in its place. In each case the top target stays at the configured 30.
    for (const char* text : {"not json", R"({"0": 5})", R"({"0": 5, "1": "x"})"}) {
        starRise().LoadRemoteTiersTarget(text);
        EXPECT_EQ(starRise().milestones().back().endValue, 30) << text;
    }
    starRise().LoadRemoteTiersTarget(R"({"0": 5, "1": 12})");
    EXPECT_EQ(starRise().milestones().back().endValue, 12);

    // An event freezes the targets it starts with.
    StartEvent();
    // This text is valid and would be accepted before a start, but the running event keeps its 12.
    starRise().LoadRemoteTiersTarget(R"({"0": 7, "1": 8})");
    EXPECT_EQ(starRise().milestones().back().endValue, 12);
}

TEST_F(StarRiseTest, AnEndedEventHandsOverItsUnclaimedRewardsOnceMergedAndInOneSave)
{
    StartEvent();
    // 35 stars are past both targets, so both rungs are reached and unclaimed.
    saved().currentStars = 35;
    Profile::Save();
    EXPECT_TRUE(starRise().HandleGiveRemainingRewards().empty()) << "it has not ended";

    // The end date itself already counts as ended.
    m_now = saved().endDate;
    const int before = coins();
    EXPECT_EQ(starRise().HandleGiveRemainingRewards(),
        (std::vector{Reward(Reward::Type::COIN, 150), Reward(Reward::Type::MAGNET, 1)}));
    // The test does not save after the handover, so finding both the coins and the claim flags
    // after the relaunch shows that the handover stored them itself.
    Relaunch();
    EXPECT_EQ(coins(), before + 150);
    EXPECT_TRUE(std::ranges::all_of(saved().rewardsClaimed, std::identity()));
    EXPECT_TRUE(starRise().HandleGiveRemainingRewards().empty());

    // The next event reports the old one as ended before it starts.
    Take("challenge");
    StartEvent();
    const std::vector<Json> sent = Take("challenge");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["challengeAction"].asString(), "ended");
    // The closing report still carries the old total of 35, so it has to be built before the new
    // event sets the stars to 0.
    EXPECT_EQ(sent[0]["starRiseProgress"].asInt(), 35);
    EXPECT_EQ(sent[1]["challengeAction"].asString(), "started");
    EXPECT_EQ(saved().currentStars, 0);
}

TEST_F(StarRiseTest, ACloudRestoreRebuildsTheLadderFromTheRestoredTargets)
{
    StartEvent();
    // Writing the saved targets stands for a restored save. The manager's ladder is built from
    // such targets, so it has to be rebuilt when the sync reports restored data, or it would still
    // end at 30.
    saved().tiersTarget = std::vector{4, 8};
    SaveProgressManager::OnSyncFinished.Raise(true, {.isDataRestored = true});
    EXPECT_EQ(starRise().milestones().back().endValue, 8);
}

} // namespace
} // namespace rummage
