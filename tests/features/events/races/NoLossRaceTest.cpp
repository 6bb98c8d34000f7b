/*
 * Covers a race in which losing a level sends a racer back to zero. Bots are drawn from a seed and
 * their scores are computed from the race's start and the current time, while the player's score
 * is the present run of wins. The first to reach the target ends the race, and a reset then leads
 * to the next tier or the same one again. The event is open from Friday to Monday, so the fixture
 * starts on a Friday. The last test checks that a racer's lane gives up its fast-forward when
 * hidden.
 */
#include "app/TimeScalerManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/races/noloss/NoLossRaceElement.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "profile/events/ProfileRaces.h"
#include "profile/social/ProfileTeams.h"
#include "social/TeamBadgeElement.h"
#include "tests/features/events/races/RaceFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Status = NoLossRaceStatus;

TEST(NoLossRaceBot, ClimbsAfterItsWaitAndStartsAgainAfterALoss)
{
    const DateTime start{2026, 12, 18, 8};
    NoLossRaceBot bot{.finalScore = 5, .durationWithoutLosses = 60, .startInterval = TimeSpan::FromMinutes(3)};
    // Nothing is scored during the three minutes of waiting; just after them the bot already has
    // its first point.
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(2.9)), 0);
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(3.5)), 1);
    // The climb lasts from minute 3 to minute 60, and 28.5 of those 57 minutes have passed. Half
    // of 5 is 2.5, cut down to 2.
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(31.5)), 2); // halfway up a symmetric curve
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(60)), 5);

    bot.AddLossPoint(0); // a loss at the start changes nothing
    EXPECT_FLOAT_EQ(bot.GetFinalDuration(), 60);
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(60)), 5);

    // Empties the list so that the loss at 0 cannot affect the numbers below.
    bot.lossPoints = {};
    // Loss points are given as a percentage and kept in minutes: 50 percent of 60 is 30. The climb
    // starts again from there and needs its full 60 minutes, so the bot finishes at 90.
    bot.AddLossPoint(50);
    EXPECT_FLOAT_EQ(bot.lossPoints.front(), 30);
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(10)), 1);
    // One minute into the second climb the bot is waiting again, with its earlier points gone.
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(31)), 0);
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(89)), 4);
    EXPECT_EQ(bot.GetScore(start, start.AddMinutes(90)), 5);
    EXPECT_FLOAT_EQ(bot.GetFinalDuration(), 90);
}

TEST(NoLossRaceBot, OneSeedGivesOneFieldAndTheEarlyTiersWait)
{
    // The rates run from 4 to 12 over the four hardness levels. With a target of 4 the durations
    // must lie between 4 times 4 and 4 times 12, which are the 16 and 48 checked below.
    const NoLoseRaceTierData tier{.botHardnessProbability = {1, 1, 1, 1},
        .minRateByHardness = {10, 8, 6, 4},
        .maxRateByHardness = {12, 10, 8, 6},
        .minLosses = 2,
        .maxLosses = 4,
        .lossProbabilityByHardness = {1, 1, 1, 1}};
    const std::vector<std::string> names{"Ada", "Bo", "Cy"};
    const auto draw = [&](int tierIdx) {
        // A new generator with the same seed for each draw, so a difference between two fields
        // comes from the tier alone.
        Random random(7);
        return NoLossRaceBot::Draw(random, tier, {.target = 4, .tierIdx = tierIdx}, names, 4);
    };
    const auto bots = draw(0);
    const auto again = draw(0);
    ASSERT_EQ(bots.size(), 4u);
    int losses = 0;
    for (size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(bots[i].name, again[i].name);
        EXPECT_EQ(bots[i].lossPoints, again[i].lossPoints);
        EXPECT_NE(bots[i].name, "Cy"); // the last name is never drawn
        EXPECT_EQ(bots[i].finalScore, 4);
        EXPECT_GE(bots[i].durationWithoutLosses, 16);
        EXPECT_LE(bots[i].durationWithoutLosses, 48);
        // The loss limits of the tier apply to the whole field together and not to each bot.
        losses += bots[i].numOfLosses();
        EXPECT_GT(bots[i].startInterval, draw(2)[i].startInterval);
    }
    EXPECT_GE(losses, 2);
    EXPECT_LE(losses, 4);
}

class NoLossRaceTest : public RaceFixture {
protected:
    /// Friday, two hours into the event.
    static inline const DateTime FRIDAY{2026, 12, 18, 10};

    void SetUp() override
    {
        // Set before the launch, so that the manager starts inside the open window.
        m_now = FRIDAY;
        Set("noLossRace.enabled", true);
        Set("noLossRace.minimumLevel", 1);
        Launch();
    }

    static NoLossRaceManager& race() { return NoLossRaceManager::instance(); }
    static ProfileNoLossRace& saved() { return Profile::instance().noLossRace(); }

    void StartRace()
    {
        ASSERT_TRUE(race().TryStartNewRace());
        // Refreshes the status directly instead of waiting for a step.
        race().RefreshStatus();
        ASSERT_EQ(race().status(), Status::ACTIVE);
    }

    void WinLevel()
    {
        Start();
        Win();
        Step();
    }

    // Name and score of each racer, the player included, for comparing a whole field at two
    // moments.
    std::vector<std::pair<std::string, int>> Racers()
    {
        std::vector<std::pair<std::string, int>> racers;
        for (const NoLossRacePlayer& player : race().GetPlayers())
            racers.emplace_back(player.name, player.score);
        return racers;
    }
};

TEST_F(NoLossRaceTest, TheWindowOpensOnFridayAtTheHourForThreeDays)
{
    struct Case {
        DateTime now, start;
        Status status;
    };
    const Case cases[] = {
        {{2026, 12, 18, 7}, {2026, 12, 18, 8}, Status::NON_ACTIVE}, // Friday, before the hour
        {{2026, 12, 18, 8}, {2026, 12, 18, 8}, Status::PENDING},
        {{2026, 12, 21, 7, 59}, {2026, 12, 18, 8}, Status::PENDING}, // Monday, just before the end
        {{2026, 12, 21, 8}, {2026, 12, 25, 8}, Status::NON_ACTIVE},  // the end itself is not in it
    };
    for (const Case& c : cases) {
        m_now = c.now;
        race().RefreshStatus();
        EXPECT_EQ(race().GetNextEventStartTime(), c.start) << c.now.ToString();
        EXPECT_EQ(race().status(), c.status) << c.now.ToString();
    }
}

TEST_F(NoLossRaceTest, AWonRaceMovesUpATier)
{
    EXPECT_TRUE(race().IsGoingToShowStartPopup());
    EXPECT_TRUE(race().HandleStartPopup());
    EXPECT_FALSE(race().IsGoingToShowStartPopup());
    EXPECT_EQ(race().unlimitedLivesForRace(), 30);
    // The 30 minutes of unlimited lives are offered before the race and are gone once it has
    // started.
    StartRace();
    EXPECT_EQ(saved().target, 3);
    EXPECT_EQ(race().unlimitedLivesForRace(), 0);
    const auto racers = Racers();
    // The player and four bots.
    ASSERT_EQ(racers.size(), 5u);

    WinLevel();
    Lose(); // the run starts again, the race goes on
    // Only the run of wins is lost, which in this race does not end it.
    EXPECT_EQ(saved().consecutiveWins, 0);
    EXPECT_EQ(race().status(), Status::ACTIVE);
    Relaunch();
    Step();
    // The player is back at 0 after the loss, so the list must match the one taken at the start in
    // scores as well as names.
    EXPECT_EQ(Racers(), racers); // the same bots after a restart
    for (int win = 0; win < 3; ++win)
        WinLevel();
    EXPECT_EQ(race().status(), Status::OVER);
    EXPECT_TRUE(race().isUserWin());
    // Ranks count from 0, so 0 is first place.
    EXPECT_EQ(race().GetUserRank(false), 0);
    EXPECT_FALSE(race().GetRewards(saved().tieridx).empty());
    EXPECT_THAT(Take("race", "raceAction"), testing::ElementsAre("ended"));

    // True moves the player up: the target goes from 3 to 4, and the attempts are counted anew for
    // that tier.
    race().ResetRace(true);
    race().RefreshStatus();
    EXPECT_EQ(race().status(), Status::PENDING);
    EXPECT_EQ(saved().tieridx, 1);
    StartRace();
    EXPECT_EQ(saved().target, 4);
    EXPECT_EQ(saved().attempsInCurrentTier, 1);
}

TEST_F(NoLossRaceTest, ThePlayerRacesUnderTheirTeam)
{
    StartRace();
    // The player is first in the list. The team is looked up at each call, so joining during a
    // race shows at once.
    EXPECT_FALSE(race().GetPlayers().front().inTeam);
    Profile::instance().teams().teamId = 7;
    EXPECT_TRUE(race().GetPlayers().front().inTeam);
}

TEST_F(NoLossRaceTest, TheFirstBotToFinishEndsTheRace)
{
    StartRace();
    WinLevel();
    // The moment at which the first bot reaches the target, known in advance because bot scores
    // depend only on time.
    const DateTime botFinish = *race().GetActiveRaceWillLostTime();
    m_now = botFinish.AddMinutes(1);
    Step();
    EXPECT_EQ(race().status(), Status::OVER);
    EXPECT_FALSE(race().isUserWin());
    // The finish recorded is the bot's own and not the minute later at which the game noticed it.
    // Scores are frozen at that moment, so five more hours change nothing.
    EXPECT_EQ(saved().raceFinishedTime, botFinish);
    const auto frozen = Racers();
    m_now = m_now.AddHours(5);
    EXPECT_EQ(Racers(), frozen);
    EXPECT_GT(race().GetUserRank(true), 0);

    // False keeps the player on the same tier for another try.
    race().ResetRace(false);
    race().RefreshStatus();
    EXPECT_EQ(saved().tieridx, 0);
    EXPECT_EQ(race().status(), Status::PENDING);
}

TEST_F(NoLossRaceTest, AKillInARaceLevelLosesTheRun)
{
    StartRace();
    WinLevel();
    Start();
    Relaunch();
    // The relaunch alone settles the interrupted level: the win before it is lost and the flag is
    // cleared without a further step.
    EXPECT_EQ(saved().consecutiveWins, 0);
    EXPECT_FALSE(saved().isLevelStarted);
}

TEST_F(NoLossRaceTest, NoRaceWithoutTargets)
{
    Set("noLossRace.tiersTarget", Json::Array());
    // Declared before the call so that it catches the error, which must name the setting at fault.
    const ExpectedErrors errors;
    EXPECT_FALSE(race().TryStartNewRace());
    EXPECT_TRUE(errors.Contain("tiersTarget"));
    // A refused start must leave no trace of a race in the save.
    EXPECT_EQ(saved().startTime, DateTime::MIN);
}

TEST_F(NoLossRaceTest, ARestoredRaceDrawsItsOwnBots)
{
    StartRace();
    const auto racers = Racers();
    // A start one second earlier stands for the race of another save. The bots belong to the start
    // time, so the restored race must show a different field and not the one still in memory.
    saved().startTime = saved().startTime.AddSeconds(-1);
    SaveProgressManager::OnSyncFinished.Raise(true, {.isDataRestored = true});
    EXPECT_EQ(race().status(), Status::ACTIVE);
    EXPECT_NE(Racers(), racers);
}

TEST_F(NoLossRaceTest, SwitchingItOffDiscardsTheRace)
{
    StartRace();
    Set("noLossRace.enabled", false);
    EXPECT_EQ(race().status(), Status::LOCKED);
    // The running race is wiped as the setting changes, with no step between.
    EXPECT_EQ(saved().startTime, DateTime::MIN);
}

TEST_F(NoLossRaceTest, ALaneLeftMidTravelLeavesNoTapHurrying)
{
    Set("timeScaler.enabled", true);
    Components::Register<TeamBadgeElement>();
    AddAsset("Templates/Lane.xml", R"(<Object><NoLossRaceElement name="Lane"/></Object>)");
    const Ref<Object> screen = Templates::Instantiate("Lane", root());
    const auto lane = screen->GetInChildren<NoLossRaceElement>();
    lane->Init(true, {}, NoLossRaceElement::ETooltipPosition::RIGHT);
    NoLossRacePlayer player;
    player.score = 2;
    player.isUser = true;
    lane->OnShow(player, 0, 3, false);
    // Down and up are each followed by a step so that the tap is processed, and the result tells
    // whether time runs faster afterwards.
    const auto tap = [this] {
        Input::FingerDown({0, 0});
        Step();
        Input::FingerUp({0, 0});
        Step();
        return TimeScalerManager::instance().isTimeScaled();
    };
    Step(3);
    EXPECT_TRUE(tap());

    // Hiding the screen during the travel must end the fast-forward by itself, which is why time
    // is checked before the next tap. That tap then shows that the hidden lane no longer answers.
    screen->setActive(false);
    EXPECT_FALSE(TimeScalerManager::instance().isTimeScaled());
    EXPECT_FALSE(tap());
}

} // namespace
} // namespace rummage
