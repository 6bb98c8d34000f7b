/*
 * Covers the drawing of the bots and the life of a first-try run. A field of bots is drawn from a
 * seed and a list of weights, each bot with the level at which it falls, and the player's wins are
 * then measured against it. The manager moves between pending, active, over, cooldown and
 * non-active as levels, clock and settings change. What must outlive a restart is in the saved
 * entry, so several tests relaunch in the middle of a level or slot. Status is mostly read after a
 * step, which lets the manager catch up.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "engine/values/Checked.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "level/LevelHooks.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/events/ProfileRaces.h"
#include "tests/features/events/races/RaceFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using Status = FirstTryChallengeStatus;

/// Weights that always give `winners` winning bots.
std::vector<float> Exactly(int winners)
{
    // A weight's index is the number of winners it stands for. Exactly(2) gives {0, 0, 1}: only
    // index 2 can be drawn. Exactly(0) gives the single weight {1}.
    std::vector<float> weights(static_cast<size_t>(winners) + 1);
    weights.back() = 1;
    return weights;
}

std::string RemoteWeights(int winners)
{
    Json list = Json::Array();
    for (float weight : Exactly(winners))
        list.Add(weight);
    // The inner list is wrapped in two objects and passed as text, the form LoadRemote takes.
    return Json::Object({{"winnersAmountPerWeight", Json::Object({{"winnersAmountPerWeightArr", list}})}}).Dump();
}

TEST(FirstTryBots, TheWeightsDecideTheWinnersAndTheRestFallOnTheWay)
{
    // Avatars first, then frames; the two sets share no number, so a mix-up of the two would fail
    // the checks below.
    const FirstTryBots::Looks looks{{1, 2, 3}, {7, 8}};
    for (const int winners : {0, 9, 19}) {
        Random random(42);
        const auto bots = FirstTryBots::Draw(random, Exactly(winners), looks, 99, 7);
        ASSERT_EQ(bots.size(), 99u);
        // A bot whose highest level equals the goal of 7 is a winner; the others must have fallen
        // below it.
        EXPECT_EQ(std::ranges::count(bots, 7, &FirstTryChallengePlayer::highestLevel), winners);
        EXPECT_TRUE(std::ranges::is_sorted(bots));
        for (const FirstTryChallengePlayer& bot : bots) {
            EXPECT_LE(bot.highestLevel, 7);
            EXPECT_THAT(bot.avatarId, testing::AnyOf(1, 2, 3));
            EXPECT_THAT(bot.frameId, testing::AnyOf(7, 8));
            EXPECT_FALSE(bot.isUser);
        }
    }
}

TEST(FirstTryBots, OneSeedGivesOneField)
{
    const auto draw = [](int64_t seed) {
        Random random(seed);
        return FirstTryBots::Draw(
            random, FirstTryChallengeManager::DEFAULT_WINNERS_PER_WEIGHT, {{1, 2, 3, 4}, {1}}, 99, 7);
    };
    // Both calls start from a fresh generator, so the field depends on the seed alone and a saved
    // run can be drawn again.
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

TEST(FirstTryBots, OddListsStillGiveAField)
{
    Random random(1);
    // With no weights at all there are no winners, and each bot falls before level 7.
    EXPECT_THAT(FirstTryBots::Draw(random, {}, {{1}, {1}}, 99, 7),
        Each(Field(&FirstTryChallengePlayer::highestLevel, testing::Lt(7))));
    // More winners than places leaves no loser.
    const auto crowded = FirstTryBots::Draw(random, Exactly(110), {{1}, {1}}, 99, 7);
    // The field grows from the 99 asked for to 110 rather than cutting the drawn winners.
    EXPECT_EQ(crowded.size(), 110u);
    // Without a catalogue every bot wears the first avatar and frame.
    EXPECT_THAT(FirstTryBots::Draw(random, Exactly(3), {}, 10, 7),
        Each(
            testing::AllOf(Field(&FirstTryChallengePlayer::avatarId, 0), Field(&FirstTryChallengePlayer::frameId, 0))));
}

class FirstTryChallengeTest : public RaceFixture {
protected:
    void SetUp() override
    {
        Set("firstTryChallenge.enabled", true);
        Set("firstTryChallenge.minimumLevel", 1);
        Launch();
    }

    static FirstTryChallengeManager& challenge() { return FirstTryChallengeManager::instance(); }
    static ProfileFirstTryChallenge& saved() { return Profile::instance().firstTryChallenge(); }

    // The new run becomes active on the step after the start, so the status is checked only then.
    void StartRun()
    {
        ASSERT_TRUE(challenge().TryStartNewChallenge());
        Step();
        ASSERT_EQ(challenge().status(), Status::ACTIVE);
    }

    void WinLevel()
    {
        Start();
        Win();
        Step();
    }
};

TEST_F(FirstTryChallengeTest, SlotsFollowTheDailyGridAndTheWeekdays)
{
    struct Case {
        int first, last;
        DateTime now, slot;
    };
    // Days are numbered from Sunday as 1, which makes 6 a Friday and 1 to 7 the whole week. A slot
    // begins at 11:00, so at 10:59 the previous day's slot still counts.
    const Case cases[] = {
        {1, 7, {2026, 12, 15, 12}, {2026, 12, 15, 11}},     // Tuesday, every day
        {1, 7, {2026, 12, 15, 10, 59}, {2026, 12, 14, 11}}, // still Monday's slot
        {6, 6, {2026, 12, 15, 12}, {2026, 12, 18, 11}},     // Fridays only
        {6, 4, {2026, 12, 15, 12}, {2026, 12, 18, 11}},     // no day in range: the first day, once a week
        {1, 7, {2025, 11, 19, 12}, {2025, 11, 20, 11}},     // before the grid's anchor, the slot lies ahead
    };
    for (const Case& c : cases) {
        Set("firstTryChallenge.startingDayOnWeek", c.first);
        Set("firstTryChallenge.endingDayOnWeek", c.last);
        m_now = c.now;
        EXPECT_EQ(challenge().GetNextEventStartTime(), c.slot) << c.now.ToString();
    }
}

TEST_F(FirstTryChallengeTest, TheSwitchLocksAndWipesTheSlot)
{
    EXPECT_EQ(challenge().status(), Status::PENDING);
    EXPECT_EQ(saved().challengeStartTime, DateTime(2026, 12, 15, 11));
    StartRun();
    Set("firstTryChallenge.enabled", false);
    EXPECT_EQ(challenge().status(), Status::LOCKED);
    // DateTime::MIN stands for no slot. The wipe follows the switch directly, without a step.
    EXPECT_EQ(saved().challengeStartTime, DateTime::MIN);
    EXPECT_FALSE(saved().isChallengeStarted);
}

TEST_F(FirstTryChallengeTest, SevenFirstTryWinsShareThePrizeOnce)
{
    // Loaded before the run starts, so that this run's field is drawn with nine winners.
    challenge().LoadRemote(RemoteWeights(9));
    StartRun();
    EXPECT_EQ(challenge().GetNumberOfWinners(), 9);
    // 99 bots and the player.
    EXPECT_EQ(challenge().GetActivePlayersCount(), 100);
    const int hardened = saved().hardeningConsecutiveLevelNum;
    EXPECT_GE(hardened, 4);
    EXPECT_LE(hardened, 6);
    for (int wins = 0; wins < 7; ++wins) {
        LevelStartModifiers modifiers;
        challenge().ModifyLevelStart(*level, modifiers);
        // One level of the run is made harder, with 15 percent more items and less assist. The
        // index is the number of wins so far: with 5 drawn, the sixth level is the hard one.
        EXPECT_FLOAT_EQ(modifiers.itemsMultiplier, wins == hardened ? 1.15f : 1.f) << wins;
        EXPECT_FLOAT_EQ(modifiers.assist, wins == hardened ? -0.1f : 0.f) << wins;
        WinLevel();
        EXPECT_TRUE(challenge().isCollectedOnLastLevel());
        // The bots reported as lost fell at the level just won, so their highest level equals the
        // wins before it. Each also passes on an empty list, which allows a level at which no bot
        // falls.
        EXPECT_THAT(challenge().GetBotsLossAtLastLevel(-1), Each(Field(&FirstTryChallengePlayer::highestLevel, wins)));
    }
    EXPECT_EQ(challenge().status(), Status::OVER);
    // The nine winning bots and the player are left to share the prize.
    EXPECT_EQ(challenge().GetActivePlayersCount(), 10);
    EXPECT_THAT(Take("challenge", "challengeAction"),
        ElementsAre("tier0", "tier0", "started", "tier1", "tier2", "tier3", "tier4", "tier5", "tier6", "tier7"));

    challenge().SaveWinningTime();
    const Reward share = challenge().GetFinalReward(true);
    EXPECT_EQ(share.type, Reward::Type::COIN);
    EXPECT_EQ(share.amount, 1000);
    const int coins = Profile::instance().player().coins;
    challenge().ClaimFinalReward({share});
    // The restart shows that the coins and the closed slot are both in the save, so the prize
    // cannot be claimed again.
    Relaunch();
    EXPECT_EQ(Profile::instance().player().coins, coins + 1000);
    EXPECT_EQ(challenge().status(), Status::NON_ACTIVE);
}

TEST_F(FirstTryChallengeTest, ALossCoolsDownAndTheSameBotsWait)
{
    StartRun();
    // A copy of the field as it was drawn, to compare with the second attempt after the cooldown.
    const auto field = challenge().GetActiveBotsDetails();
    WinLevel();
    Lose();
    Step();
    EXPECT_EQ(challenge().status(), Status::OVER);
    EXPECT_TRUE(saved().isChallengeLost);
    // The player no longer counts as active after the loss; only bots make up the number.
    EXPECT_EQ(challenge().GetActivePlayersCount(), Count(challenge().GetActiveBotsDetails()));

    // The cooldown begins once the results have been shown. Until then the lost run stays OVER.
    challenge().MarkShowResults();
    Step();
    EXPECT_EQ(challenge().status(), Status::COOLDOWN);
    EXPECT_EQ(challenge().cooldownTimeLeft(), TimeSpan::FromMinutes(30));
    m_now = m_now.AddMinutes(31);
    Step();
    EXPECT_EQ(challenge().status(), Status::PENDING);
    StartRun();
    EXPECT_EQ(challenge().GetActiveBotsDetails(), field);
    EXPECT_EQ(saved().attemptsInEvent, 2);

    // A cooldown that would outlast the slot closes it.
    m_now = saved().challengeEndTime.AddMinutes(-10);
    Lose();
    challenge().MarkShowResults();
    Step();
    EXPECT_EQ(challenge().status(), Status::NON_ACTIVE);
    EXPECT_EQ(saved().cooldownFinishTime, saved().challengeEndTime.AddSeconds(1));
}

TEST_F(FirstTryChallengeTest, AKillInARunLevelIsALoss)
{
    StartRun();
    Start();
    // The flag saved at the level's start is all that tells of the kill; the next launch reads it
    // as a loss and clears it.
    Relaunch();
    Step();
    EXPECT_EQ(challenge().status(), Status::OVER);
    EXPECT_TRUE(saved().isChallengeLost);
    EXPECT_FALSE(saved().isLevelStarted);
}

TEST_F(FirstTryChallengeTest, AKillBeforeTheClockLeavesNothingForTheNextSlot)
{
    StartRun();
    Start();
    m_isClockReady = false;
    Relaunch();
    // Without a clock the loss cannot be given a cooldown, so the save notes that one is still to
    // be worked out.
    EXPECT_TRUE(saved().calcLosingCooldown);

    // By now the next slot is open. The note must be dropped with the old slot, or the new one
    // would start in a cooldown that is not its own.
    m_now = m_now.AddDays(1);
    m_isClockReady = true;
    Step();
    EXPECT_EQ(challenge().status(), Status::PENDING);
    EXPECT_FALSE(saved().calcLosingCooldown);
    StartRun();
}

TEST_F(FirstTryChallengeTest, AKillInAnExpiredSlotIsNotWrittenOnTheNext)
{
    StartRun();
    Start();
    // The day passes before the relaunch, so the kill is found when its slot is already over. The
    // loss must go with that slot and leave the new one without a loss, flag or cooldown.
    m_now = m_now.AddDays(1);
    Relaunch();
    Step();
    EXPECT_EQ(saved().challengeStartTime, DateTime(2026, 12, 16, 11));
    EXPECT_EQ(challenge().status(), Status::PENDING);
    EXPECT_FALSE(saved().isChallengeLost);
    EXPECT_FALSE(saved().isLevelStarted);
    EXPECT_EQ(saved().cooldownFinishTime, DateTime::MIN);
}

TEST_F(FirstTryChallengeTest, ARestoredRunDrawsItsOwnBots)
{
    challenge().LoadRemote(RemoteWeights(9));
    StartRun();
    // Changes the save under the running manager, as a cloud restore does. The nine winners in
    // memory must give way to the two that the restored weights describe.
    saved().winnersAmountPerWeight = Exactly(2);
    SaveProgressManager::OnSyncFinished.Raise(true, {.isDataRestored = true});
    EXPECT_EQ(challenge().status(), Status::ACTIVE);
    EXPECT_EQ(challenge().GetNumberOfWinners(), 2);
}

TEST_F(FirstTryChallengeTest, AnalyticsParametersOnlyDuringARun)
{
    EXPECT_TRUE(challenge().GetLevelStartedAnalyticsParams(*level).isNull());
    StartRun();
    const Json parameters = challenge().GetLevelStartedAnalyticsParams(*level);
    // Progress counts from 1: with no win yet, the player is on the first level. That level is not
    // the hard one, which comes after four wins at the earliest.
    EXPECT_EQ(parameters["firstTryProgress"].asInt(), 1);
    EXPECT_EQ(parameters["firstTryRound"].asInt(), 1);
    EXPECT_FALSE(parameters["firstTryHarder"].asBool());
}

} // namespace
} // namespace rummage
