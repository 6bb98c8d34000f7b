/*
 * Follows season missions from the draw to the payout: how slots are filled from a weighted pool,
 * how game events add progress, when the board is redrawn, and how a finished mission pays tokens.
 * The fixture launches with a running season, whose start has already drawn six missions. Tests
 * about counting therefore clear the board first and place their own missions, so that drawn ones
 * cannot add tokens or progress. They then play levels, raise events or move the clock, and read
 * the saved board. A derived fixture adds a picture event for the mission that depends on it.
 */
#include "features/passes/missions/SeasonPassMissionsManager.h"
#include "features/events/pictures/picture/PictureEventFeature.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/missions/MissionCounting.h"
#include "features/passes/PassesFeature.h"
#include "features/passes/missions/SeasonPassMissionKinds.h"
#include "features/passes/season/SeasonPassManager.h"
#include "level/boosters/Magnet.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/passes/ProfilePasses.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "tests/features/FeatureFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace rummage {
namespace {

using testing::ElementsAre;
using Difficulty = SeasonPassMissionDifficulty;

class SeasonPassMissionsTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("seasonPass.enabled", true);
        Set("seasonPass.minimumLevel", 1);
        Launch();
    }

    void InstallFeatures() override { InstallPasses(scene()); }

    static SeasonPassMissionsManager& missions() { return SeasonPassMissionsManager::instance(); }
    static ProfileSeasonPassMissions& board() { return Profile::instance().seasonPassMissions(); }
    static ProfileSeasonPass& season() { return Profile::instance().seasonPass(); }

    /// Puts a mission of that kind into a slot.
    static void Place(int slot, std::string kind, int amount, int keys = 10)
    {
        missions().StartNewMission(slot,
            {.name = std::move(kind),
                .type = "Levels",
                .amount = amount,
                .keysReward = keys,
                .difficulty = static_cast<Difficulty>(slot / 2),
                .weight = 1});
    }

    // Leaves the reports in place, so a later call returns the earlier actions too, starts
    // included.
    std::vector<std::string> Actions()
    {
        std::vector<std::string> actions;
        for (const Json& report : reports->byName["missions"])
            actions.push_back(report["missionAction"].asString());
        return actions;
    }
};

TEST_F(SeasonPassMissionsTest, ASeasonDrawsTwoOfEachDifficultyUnderTheCategoryCaps)
{
    ASSERT_EQ(SeasonPassManager::instance().status(), SeasonPassStatus::ACTIVE);
    std::map<std::string, int> categories;
    std::set<std::string> kinds;
    for (int slot = 0; slot < 6; ++slot) {
        const SeasonPassMission& drawn = missions().mission(slot);
        ASSERT_FALSE(drawn.name.empty()) << slot;
        EXPECT_EQ(drawn.difficulty, static_cast<Difficulty>(slot / 2)) << slot;
        EXPECT_TRUE(kinds.insert(drawn.name).second) << drawn.name << " twice";
        // Replays the draw in slot order: each category is tested against those already counted
        // and added only afterwards, because the question is whether one more would still fit.
        EXPECT_TRUE(SeasonPassMissionsManager::CanAddMissionType(categories, drawn.type)) << drawn.type;
        ++categories[drawn.type];
    }
    EXPECT_EQ(board().previousMissions.size(), 6u);
    EXPECT_THAT(Actions(), ElementsAre("start", "start", "start", "start", "start", "start"));
    const Json& report = reports->byName["missions"].front();
    EXPECT_EQ(report["missionID"].asString(), SeasonPassMissionsManager::ToString(missions().mission(0)));
    EXPECT_EQ(report["missionTier"].asInt(), 1);
    EXPECT_EQ(report["missionSource"].asString(), "seasonPass");

    // The cleanup forgets the drawn missions and their history, but an emptied slot keeps its
    // difficulty, which a later draw needs.
    SeasonPassManager::instance().CleanupExpiredPassData();
    EXPECT_TRUE(board().previousMissions.empty());
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_TRUE(
            missions().isEmpty(slot) && missions().mission(slot).difficulty == static_cast<Difficulty>(slot / 2));
}

TEST_F(SeasonPassMissionsTest, MissionsAreDrawnAgainEvery24HoursCountedBackFromTheSeasonsEnd)
{
    // The season ends at midnight, so draws fall at midnight; the clock starts at noon.
    const DateTime firstDraw{2026, 12, 16};
    EXPECT_EQ(season().resetTimeOfSeasonPassMissions, firstDraw);
    // From noon to midnight leaves twelve hours.
    EXPECT_EQ(missions().TimeRemaining(), TimeSpan::FromHours(12));
    Place(0, "earn_x_stars", 50);
    board().currentAmountProgress[0] = 20;
    // Bound as a reference to a running counter; a copy would stay at zero through the checks
    // below.
    const int& refreshes = Times(SeasonPassMissionsManager::OnMissionsRefreshRequested);

    // Tests both sides of the boundary: one second early nothing is redrawn, and at the exact
    // instant it is.
    m_now = firstDraw.AddSeconds(-1);
    RunFor(1);
    EXPECT_EQ(refreshes, 0);
    m_now = firstDraw;
    RunFor(1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(season().resetTimeOfSeasonPassMissions, firstDraw.AddDays(1));
    EXPECT_EQ(board().currentAmountProgress[0], 0) << "a redraw drops unfinished progress";

    // A player away over several draws gets one.
    m_now = firstDraw.AddDays(3).AddHours(5);
    RunFor(1);
    // The midnights of the 17th, 18th and 19th have all passed, yet just one refresh is added, and
    // the next draw falls on the 20th.
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(season().resetTimeOfSeasonPassMissions, firstDraw.AddDays(4));

    m_isClockReady = false;
    // Without a server time the remaining time cannot be worked out, so zero is reported.
    EXPECT_EQ(missions().TimeRemaining(), TimeSpan::ZERO);
}

TEST_F(SeasonPassMissionsTest, AFinishedMissionPaysItsTokensOnceInTheSaveThatFinishesIt)
{
    // Empties the slots, since a mission drawn at launch might also finish with this win and
    // change the token sum.
    missions().ResetAllMissions(true);
    Place(0, "win_x_levels_in_a_row", 1, 12);
    Place(2, "earn_x_stars", 1, 7);
    const int tokens = season().tokensReceived;
    // A win pays tokens of its own, so these are counted apart from the 12 and 7 of the two
    // missions.
    const int levelTokens = SeasonPassManager::instance().LevelCompletionTokens();
    Start();
    Win();
    EXPECT_EQ(season().tokensReceived, tokens + levelTokens + 12 + 7);
    // The list also holds the starts of drawn and placed missions, so just the two endings are
    // counted.
    EXPECT_THAT(Actions(), testing::Contains("ended").Times(2));
    const auto notice = missions().TryConsumeCompletedMissionProgressNotification();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->mission.name, "win_x_levels_in_a_row") << "the first finish wins";
    EXPECT_EQ(notice->previousAmount, 0);
    EXPECT_EQ(notice->currentAmount, 1);
    // Taking the notice uses it up, and the second mission finished by the same win leaves none of
    // its own.
    EXPECT_FALSE(missions().TryConsumeCompletedMissionProgressNotification());
    EXPECT_EQ(missions().MissionsFinishedCount(), 2);

    // No save is asked for here, so the tokens survive only if finishing the level has already
    // stored them.
    Relaunch();
    EXPECT_EQ(season().tokensReceived, tokens + levelTokens + 19) << "kept across a kill";
    Start();
    Win();
    // The second win adds its level tokens alone: twice those, plus the single 12 + 7 = 19.
    EXPECT_EQ(season().tokensReceived, tokens + 2 * levelTokens + 19) << "finished missions pay no more";
}

TEST_F(SeasonPassMissionsTest, CountsStopAtTheCrossingAndAQuitBreaksTheStreak)
{
    missions().ResetAllMissions(true);
    Place(0, "collect_x_items_from_levels", 10);
    Place(1, "win_x_levels_in_a_row", 5);
    Place(2, "win_x_levels_in_a_row", 1);
    board().currentAmountProgress[0] = 8;
    board().currentAmountProgress[1] = 3;

    // Each call adds 3. From 8 the first reaches 11, past the goal of 10, and the mission is then
    // finished, so the second adds nothing.
    const auto match = [] { missions().Count({{"collect_x_items_from_levels", 3}}); };
    match();
    EXPECT_EQ(missions().progress(0), 11) << "one step may carry it past its amount";
    match();
    EXPECT_EQ(missions().progress(0), 11);

    // One win moves both streak missions: slot 1 goes from 3 to 4 of 5 and stays open, while slot
    // 2 reaches its goal of 1. The quit below must therefore reset the first and spare the second.
    missions().Count({{"win_x_levels_in_a_row", 1}});
    EXPECT_EQ(missions().progress(2), 1);
    Start();
    level->Quit();
    Step();
    EXPECT_EQ(missions().progress(1), 0);
    EXPECT_EQ(missions().progress(2), 1) << "a finished streak stays finished";

    // A streak of the save that the start-up finds broken falls back too.
    board().currentAmountProgress[1] = 2;
    // Makes the save disagree with itself: the mission claims two wins in a row while the player's
    // streak is zero. The relaunch must settle it in favour of the player's streak.
    Profile::instance().progress().winInARow = 0;
    Profile::Save();
    Relaunch();
    EXPECT_EQ(missions().progress(1), 0);
}

TEST_F(SeasonPassMissionsTest, PlayTimeCountsOnceForEachAttemptWhateverEndsIt)
{
    // Up to 5 seconds count as nothing, anything longer as at least one minute, and beyond that
    // whole minutes are rounded down: 119 seconds give 1 and 120 give 2.
    for (const auto& [seconds, minutes] : {std::pair{5.f, 0}, {5.1f, 1}, {59.9f, 1}, {119.f, 1}, {120.f, 2}})
        EXPECT_EQ(MissionCounting::PlayMinutes(seconds), minutes) << seconds;

    missions().ResetAllMissions(true);
    Place(0, "play_for_x_minutes", 30);
    Start();
    level->stats().totalDuration = 130;
    // Raised by hand, so the defeat is counted while the attempt can still go on.
    Level::OnDefeatTimeUp.Raise(*level);
    EXPECT_EQ(missions().progress(0), 2);
    // The duration covers the whole attempt. 190 seconds make 3 minutes, of which 2 were counted
    // at the defeat, so the quit may add only 1.
    level->stats().totalDuration = 190;
    level->Quit();
    Step();
    EXPECT_EQ(missions().progress(0), 3) << "the quit adds only the minute played after the defeat";

    Start();
    // If the minutes counted for the former attempt were still subtracted, these 61 seconds would
    // add nothing.
    level->stats().totalDuration = 61;
    level->Quit();
    Step();
    EXPECT_EQ(missions().progress(0), 4) << "a new attempt counts afresh";
}

TEST_F(SeasonPassMissionsTest, NothingCountsWhileNoSeasonRuns)
{
    missions().ResetAllMissions(true);
    Place(0, "use_magnets", 5);
    // First shows that the event does count during a season, so the unchanged progress at the end
    // is down to the season being off.
    Magnet::OnUsed.Raise({});
    EXPECT_EQ(missions().progress(0), 1);
    Set("seasonPass.enabled", false);
    // Makes the manager take in the changed setting before the magnet is used again.
    SeasonPassManager::instance().RefreshStatus(true);
    Magnet::OnUsed.Raise({});
    EXPECT_EQ(missions().progress(0), 1);
}

TEST_F(SeasonPassMissionsTest, DrawsFallBackPassByPass)
{
    // The doubled braces become single ones in the output, leaving the middle pair as the place
    // for the list of missions.
    const auto pool = [](std::string_view easy) { return Json::Parse(fmt::format(R"({{"easyPool": {}}})", easy)); };
    const SeasonPassMission streak{.name = "win_x_levels_in_a_row", .type = "Streak", .difficulty = Difficulty::EASY};
    missions().ResetAllMissions(true);
    // Keeps one streak running through all the cases. It occupies both its kind and its category,
    // which the cases then run into one at a time.
    missions().StartNewMission(2, streak);

    struct Case {
        std::string_view easy;
        std::string_view drawn;
    };
    const std::vector<Case> cases{
        // The category cap turns the second streak away while another kind may come.
        {R"([{"name": "win_x_levels_first_try", "type": "Streak", "weight": 1},
             {"name": "earn_x_stars", "type": "General", "weight": 1}])",
            "earn_x_stars"},
        // With nothing else, the cap gives way.
        {R"([{"name": "win_x_levels_first_try", "type": "Streak", "weight": 1}])", "win_x_levels_first_try"},
        // A kind already running, or one that cannot be drawn now, comes only when nothing else can.
        {R"([{"name": "win_x_levels_in_a_row", "type": "Levels", "weight": 1}])", "win_x_levels_in_a_row"},
        {R"([{"name": "use_magnets", "type": "Boosters", "amount": 99, "weight": 1}])", "use_magnets"},
        // A weight of 0 is drawn last of all; an unknown kind never.
        {R"([{"name": "earn_x_stars", "type": "General", "weight": 0}, {"name": "flying", "weight": 5}])",
            "earn_x_stars"},
        {R"([])", ""},
    };
    const ExpectedErrors errors;
    for (const Case& test : cases) {
        // Each read replaces the former pool, and a drawn mission is not started, so the cases do
        // not affect one another.
        missions().ReadPool(pool(test.easy), std::array{std::pair{std::string_view("easyPool"), Difficulty::EASY}});
        const SeasonPassMission drawn = missions().GetNewMission(Difficulty::EASY);
        EXPECT_EQ(drawn.name, test.drawn) << test.easy;
        // Holds for the empty pool as well: the result then has no name but still carries the
        // difficulty asked for.
        EXPECT_EQ(drawn.difficulty, Difficulty::EASY);
    }
    // Exactly one error is expected, that of the empty pool; the other cases fall back silently.
    EXPECT_THAT(errors.all(), ElementsAre(testing::HasSubstr("No mission exists in the pool for difficulty EASY.")));
}

TEST_F(SeasonPassMissionsTest, AMergeEditsEqualRecordsInPlaceAndAppendsOthers)
{
    const std::array pools{std::pair{std::string_view("hardPool"), Difficulty::HARD}};
    missions().ReadPool(Json::Parse(R"({"hardPool": [
        {"name": "earn_x_stars", "type": "General", "amount": 10, "keysReward": 5, "weight": 1, "difficulty": 0},
        {"name": "use_undo", "type": "Boosters", "amount": 2, "keysReward": 5, "weight": 1}]})"),
        pools);
    ASSERT_EQ(missions().pool().size(), 2u);
    EXPECT_EQ(missions().pool()[0].difficulty, Difficulty::HARD) << "the pool decides the difficulty";

    // The first record matches on name, type and amount, so its reward and weight are updated
    // where it stands. The second differs in amount, 20 against 10, and becomes a new entry at the
    // end, while the undo mission keeps its place.
    missions().MergePool(Json::Parse(R"({"hardPool": [
        {"name": "earn_x_stars", "type": "General", "amount": 10, "keysReward": 9, "weight": 2.5},
        {"name": "earn_x_stars", "type": "General", "amount": 20, "keysReward": 9, "weight": 1}]})"),
        pools);
    ASSERT_EQ(missions().pool().size(), 3u);
    EXPECT_EQ(missions().pool()[0].keysReward, 9);
    EXPECT_FLOAT_EQ(missions().pool()[0].weight, 2.5f);
    EXPECT_EQ(missions().pool()[1].name, "use_undo");
    EXPECT_EQ(missions().pool()[2].amount, 20);
}

TEST_F(SeasonPassMissionsTest, BoosterMissionsAskNoMoreThanThePlayerHolds)
{
    const SeasonPassMission magnets{.name = "use_magnets", .amount = 3};
    // One magnet short of the amount makes the mission unavailable; holding exactly the amount is
    // enough.
    Profile::instance().player().magnets = 2;
    EXPECT_FALSE(missions().IsMissionAvailable(magnets));
    Profile::instance().player().magnets = 3;
    EXPECT_TRUE(missions().IsMissionAvailable(magnets));
    // No picture event is installed in this fixture, so even a single item cannot be asked for.
    EXPECT_FALSE(missions().IsMissionAvailable({.name = "collect_x_picture_items", .amount = 1}));
    EXPECT_EQ(SeasonPassMissionsManager::GetMissionIconPath(""), "SeasonPass/SeasonPassMissionsIcon17");
    EXPECT_EQ(SeasonPassMissionsManager::GetMissionIconPath("Star"), "SeasonPass/Star");
    EXPECT_EQ(FindSeasonPassMissionKind("use_magnets")->GetDescText(magnets), "Use the Magnet x3");
}

/// The season beside a running picture.
class PictureMissionsTest : public SeasonPassMissionsTest {
protected:
    void SetUp() override
    {
        // The settings must be in place before the base set-up, because that is where the launch
        // happens.
        Set("pictureEvent.enabled", true);
        Set("pictureEvent.minimumLevel", 1);
        SeasonPassMissionsTest::SetUp();
    }
    void InstallFeatures() override
    {
        InstallPictureEvent(scene());
        InstallPasses(scene());
    }
};

TEST_F(PictureMissionsTest, APictureMissionAsksNoMoreThanThePictureNeedsAndCountsItsItems)
{
    PictureEventManager& pictures = PictureEventManager::instance();
    ASSERT_EQ(pictures.status(), RevealEventStatus::ACTIVE);
    // The limit is inclusive: exactly what the picture still needs may be asked for, and one more
    // may not.
    const int needed = pictures.HowMuchMoreCurrencyNeeded();
    EXPECT_TRUE(missions().IsMissionAvailable({.name = "collect_x_picture_items", .amount = needed}));
    EXPECT_FALSE(missions().IsMissionAvailable({.name = "collect_x_picture_items", .amount = needed + 1}));

    missions().ResetAllMissions(true);
    Place(0, "collect_x_picture_items", 5);
    Profile::instance().pictureEvent().showedStartPopup = true;
    ASSERT_TRUE(pictures.TryToBuyStep(0));
    Start();
    // Two different picture items are picked, and both count towards the same mission, giving 2 of
    // 5.
    Pick("pictureBrick");
    Pick("picturePaint");
    RunFor(1);
    Win();
    EXPECT_EQ(missions().progress(0), 2);

    pictures.EndCurrentEvent();
    m_now = DateTime(2026, 12, 28, 20);
    // Applies the moved clock after the event was ended. With that picture over, a mission for
    // even one item is refused.
    pictures.RefreshStatus(true);
    EXPECT_FALSE(missions().IsMissionAvailable({.name = "collect_x_picture_items", .amount = 1}));
}

} // namespace
} // namespace rummage
