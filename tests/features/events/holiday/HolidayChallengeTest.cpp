/*
 * Exercises a scheduled challenge of ten steps in three difficulties, whose items turn into saved
 * currency when a level is won. The fixture raises the saved level before the launch, so a
 * challenge is already running when a fixture test begins. The tests then move the clock, advance
 * steps or raise the level's victory and defeat events by hand, and read the outcome from the
 * manager and its saved entry. The level hook is followed from the screen's choice of step and
 * difficulty to the level's properties. The last test parses the details on their own, without a
 * launched game.
 */
#include "features/events/holiday/HolidayEventsFeature.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/data/LevelProperties.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "tests/features/FeatureFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Manager = HolidayChallengeManager;
using Status = Manager::Status;

class HolidayChallengeTest : public FeatureFixture {
protected:
    // The same install call serves the community collection too, so that one is switched off to
    // keep it out of these tests. The saved level must be set before the base set-up for the
    // challenge to start with the launch.
    void SetUp() override
    {
        Set("holidayChallenges.enabled", true);
        Set("holidayChallenges.minimumLevel", 3);
        Set("communityCollection.enabled", false);
        Profile::instance().progress().savedLevel = 5;
        FeatureFixture::SetUp();
    }

    void InstallFeatures() override { InstallHolidayEvents(scene()); }

    static Manager& Challenge() { return Manager::instance(); }
    static ProfileHolidayChallenge& Saved() { return Manager::saved(); }
};

TEST_F(HolidayChallengeTest, TheScheduleStartsAChallengeAndItsEndResetsIt)
{
    EXPECT_EQ(Challenge().status(), Status::ACTIVE);
    EXPECT_EQ(Saved().currentChallengeID, "Christmas");
    EXPECT_EQ(Saved().currentStepNum, 1);
    EXPECT_EQ(Saved().startTime, m_now);
    // Ten steps in each of three difficulties make 30 levels.
    EXPECT_EQ(Saved().totalLevelsCount, 30);
    EXPECT_TRUE(Challenge().isCurrentEventLoad());
    const std::vector<Json> started = Take("challenge");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["challengeAction"].asString(), "started");
    // The report gives the time left in minutes, as a fraction and not rounded.
    EXPECT_FLOAT_EQ(started[0]["challengeTimeLeft"].asFloat(), float((Saved().endTime - m_now).totalMinutes()));

    // The end itself still runs; the first frame past it is OVER, and the next look ends it.
    m_now = Saved().endTime;
    Step();
    EXPECT_EQ(Challenge().status(), Status::ACTIVE);
    m_now = m_now.AddSeconds(1);
    Step();
    EXPECT_EQ(Challenge().status(), Status::OVER);
    // A single frame is enough to turn the status to OVER, but the reset and the report of the end
    // wait for the periodic check.
    RunFor(EventCheck::INTERVAL_SECONDS + 0.1f);
    EXPECT_THAT(TakeParameter("challenge", "challengeAction"), testing::ElementsAre("ended"));
    EXPECT_FALSE(Saved().isEventRunning);
    EXPECT_EQ(Saved().currentStepNum, 0);

    // Ending it again by force finds nothing running and reports nothing.
    Challenge().ForceEndCurrentEvent();
    EXPECT_TRUE(TakeParameter("challenge", "challengeAction").empty());
}

TEST_F(HolidayChallengeTest, LevelNumbersRunTenToADifficultyAndMapBack)
{
    struct Case {
        int step;
        int difficulty;
        int number;
    };
    // The number is (difficulty - 1) x 10 + step, so step 4 at difficulty 3 is 24. A difficulty of
    // 0, none chosen yet, counts as 1, so step 2 stays 2.
    for (const Case c : {Case{4, 3, 24}, {1, 1, 1}, {10, 1, 10}, {10, 3, 30}, {2, 0, 2}}) {
        Challenge().setStepNumForLevel(c.step);
        Saved().selectedChallengeDifficulty = c.difficulty;
        EXPECT_EQ(Challenge().GetChallengeLevelNumCalculatedByDifficulty(), c.number) << c.step << " " << c.difficulty;
        // The way back takes an index from zero, hence the minus one: 23 gives difficulty 23 / 10
        // + 1 = 3 and step 23 % 10 + 1 = 4. It cannot give back a difficulty of 0, so the expected
        // value is raised to 1.
        EXPECT_EQ(Manager::GetDifficultyAndStepCalculatedByChallengeLevel(c.number - 1),
            std::pair(std::max(c.difficulty, 1), c.step));
    }
    // Every file is a playable level of its difficulty's badge; numbers beyond the files take the last.
    for (int index = 0; index < 30; ++index) {
        const auto properties = Challenge().GetLevelProperties(index);
        ASSERT_TRUE(properties) << index;
        EXPECT_EQ(properties->badge, LevelBadge(index / 10)) << index;
        EXPECT_FALSE(properties->goals.items.empty());
    }
    EXPECT_EQ(Challenge().GetLevelProperties(99), Challenge().GetLevelProperties(29));
    EXPECT_EQ(Challenge().GetLevelProperties(-3), Challenge().GetLevelProperties(0));
    EXPECT_FALSE(Challenge().GetLevelProperties("Easter", 0));

    // The lock is looked up at the time of the call, so lowering the saved level is enough, with
    // no relaunch.
    Profile::instance().progress().savedLevel = 0;
    EXPECT_FALSE(Challenge().GetLevelProperties(0)) << "nothing while locked";
}

TEST_F(HolidayChallengeTest, ACollectedItemIsWorthTheBadgeAndOnlyAWinKeepsIt)
{
    // Items count only after the start popup was shown; the flag is set by hand and a frame lets
    // the manager take it in.
    Saved().showedStartPopup = true;
    Step();
    ASSERT_TRUE(Challenge().CanCollectItems());
    // The three badges together are worth 6, which is also the first step's target.
    for (const LevelBadge badge : {LevelBadge::EXTREME, LevelBadge::HARD, LevelBadge::NONE})
        Challenge().OnItemCollect(badge);
    EXPECT_EQ(Challenge().currencyCollectCount(), 6);
    // A defeat credits nothing but does not clear the count either: the victory raised after it
    // still brings in all 6.
    Level::OnDefeatTimeUp.Raise(*level);
    EXPECT_EQ(Saved().currency.value(), 0);
    Level::OnVictory.Raise(*level);
    EXPECT_EQ(Saved().currency.value(), 6);
    // The amount still needed is measured against 151 and not against the next step's target, so
    // 145 remain.
    EXPECT_EQ(Challenge().HowMuchMoreCurrencyNeeded(), 151 - 6);
    EXPECT_TRUE(Challenge().IsGoingToMoveToScreen()) << "the first target is 6";
}

TEST_F(HolidayChallengeTest, ABalanceAtTheLargestIntStaysThereInTheReportOfAWonLevel)
{
    Saved().showedStartPopup = true;
    Step();
    Saved().currency = INT32_MAX;
    // One more item on top of the largest int would overflow; the reported sum has to stop at that
    // limit.
    Challenge().OnItemCollect(LevelBadge::EXTREME);
    EXPECT_EQ(Challenge().GetLevelEndedAnalyticsParams(*level, true)["holidayProgress"], INT32_MAX);
}

TEST_F(HolidayChallengeTest, ASavedChallengeThatCannotBeReadNeverTakesHomeToItsScreen)
{
    // As a damaged save may hold it: no such challenge, with a level played.
    Saved().currentChallengeID = "20261215120000";
    Saved().didConsumeLevelOption = true;
    Profile::Save();
    Relaunch();
    EXPECT_EQ(Challenge().status(), Status::ACTIVE);
    // The saved times and flag still make the status ACTIVE although the challenge's data did not
    // load. Code that leads to the screen must therefore check for the loaded data as well as the
    // status.
    EXPECT_FALSE(Challenge().isCurrentEventLoad());
    EXPECT_FALSE(Challenge().IsGoingToMoveToScreen());
}

TEST_F(HolidayChallengeTest, ALevelKeptForLaterLastsEightHoursAtMostAndTheFirstStays)
{
    Challenge().SaveChallengeStep(false);
    EXPECT_EQ(Saved().savedChallengeStepNum, 1);
    EXPECT_EQ(Saved().savedExpirationTime, m_now.AddHours(8));
    EXPECT_TRUE(Challenge().IsSavedChallengeAvailable());

    Challenge().ProceedToNextStep();
    // The current step is 2 by now, but without force the kept step 1 is not replaced.
    Challenge().SaveChallengeStep(false);
    EXPECT_EQ(Saved().savedChallengeStepNum, 1) << "the one kept stays unless forced";
    // Two hours before the end, eight hours more would run six hours past it, so the expiry is cut
    // to the end.
    m_now = Saved().endTime.AddHours(-2);
    Challenge().SaveChallengeStep(true);
    EXPECT_EQ(Saved().savedChallengeStepNum, 2);
    EXPECT_EQ(Saved().savedExpirationTime, Saved().endTime) << "no later than the challenge";

    m_now = Saved().endTime.AddSeconds(1);
    EXPECT_FALSE(Challenge().IsSavedChallengeAvailable());
    // Finishing the kept level empties the place; a step number of 0 means that none is kept.
    Challenge().FinishedSaveChallengeLevel();
    EXPECT_EQ(Saved().savedChallengeStepNum, 0);
}

TEST_F(HolidayChallengeTest, TheTenthStepFinishedIsDoneAndWinsAddNothing)
{
    // Steps count from 1, so ten moves lead to 11, one past the last, and that is what makes the
    // challenge DONE while time is still left.
    for (int step = 1; step <= Manager::MAX_STEPS; ++step)
        Challenge().ProceedToNextStep();
    Step();
    EXPECT_EQ(Saved().currentStepNum, 11);
    EXPECT_EQ(Challenge().status(), Status::DONE);
    EXPECT_GT(Challenge().timeRemaining(), TimeSpan::ZERO);
    Challenge().OnItemCollect(LevelBadge::NONE);
    Level::OnVictory.Raise(*level);
    EXPECT_EQ(Saved().currency.value(), 0);
}

TEST_F(HolidayChallengeTest, TheLevelStartIsAChallengeLevelOnlyWhileTheScreenSendsOne)
{
    EXPECT_FALSE(LevelHooks::challengeLevels.First());
    Challenge().setInChallengeLevel(true);
    Challenge().setStepNumForLevel(3);
    // Step 3 at difficulty 2 is level 13 of the challenge, index 12 from zero. The number handed
    // to the level start is the step, 3, and not 13.
    Saved().selectedChallengeDifficulty = 2;
    const auto challenge = LevelHooks::challengeLevels.First();
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->number, 3);
    EXPECT_EQ(challenge->properties, Challenge().GetLevelProperties(12));

    // A path that reads nothing gives a level without a file, which the game screen leaves as given up.
    Saved().levelsPath = "JSON/HolidayChallenge/Missing/Level{0:D2}.json";
    EXPECT_FALSE(LevelHooks::challengeLevels.First()->properties);
}

TEST(HolidayChallengeProperties, RejectsTooManyTargetsAndATwiceListedChallenge)
{
    HolidayChallengeProperties properties("JSON/HolidayChallengeDetails.json");
    // Eleven targets do not fit the ten steps, and a repeated id would make the lookup by id
    // ambiguous; both are refused with an exception.
    EXPECT_THROW(
        properties.DeserializeDetails(Json::Parse(R"({"stepsTargets": [1,2,3,4,5,6,7,8,9,10,11]})")), JsonError);
    EXPECT_THROW(
        properties.DeserializeDetails(Json::Parse(R"({"challenges": [{"id": "A"}, {"id": "A"}]})")), JsonError);

    // Targets not given are 0, and an unreadable end never lets the challenge start.
    properties.DeserializeDetails(Json::Parse(
        R"({"stepsTargets": [5, 7], "challenges": [{"id": "A", "startTime": "x", "endTime": "2027-01-01"}]})"));
    // Targets are indexed from zero, so index 1 is the second step and index 9 the tenth.
    EXPECT_EQ(properties.currencyTargetPerStep[1], 7);
    EXPECT_EQ(properties.currencyTargetPerStep[9], 0);
    EXPECT_EQ(properties.Find("A")->startTime, DateTime::MIN);

    // A list of icons shorter than the steps lends its last.
    properties.LoadEventData(Json::Parse(R"({"screenIcons": ["a", "b"]})"));
    // Icons are asked for by step number from 1, unlike the targets above: step 1 takes the first
    // icon, and step 7 takes the last of the two.
    EXPECT_EQ(properties.StepIcon(1), "a");
    EXPECT_EQ(properties.StepIcon(7), "b");
}

} // namespace
} // namespace rummage
