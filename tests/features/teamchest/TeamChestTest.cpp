/*
 * Checks the team chest: the keys drawn for a level, the chests reached by a team's total, and the
 * missions that earn keys. Mission progress and the week's keys are kept in the saved profile and
 * change through MissionsManager, where finishing one mission feeds the week's total. A mission
 * about an event may be drawn only while that event can still give the amount asked for, so the
 * fixtures install the chest alone, beside a pinata party or beside the other events, and the
 * tests hold the missions against what those events report.
 */
#include "features/events/challenges/warmup/WarmUpChallengeFeature.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeFeature.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/holiday/challenge/HolidayChallengeFeature.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/orders/pinata/PinataPartyFeature.h"
#include "features/events/pictures/PicturesFeature.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/missions/MissionKinds.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestFeature.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teamchest/TeamChestMissionKinds.h"
#include "features/teams/TeamChatKinds.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "tests/features/FeatureFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <set>

namespace rummage {
namespace {

class TeamChestTest : public FeatureFixture {
protected:
    void InstallFeatures() override
    {
        TeamChatKinds::AddAll();
        InstallTeamChest(scene());
    }

    static TeamChestManager& Chest() { return TeamChestManager::instance(); }
    static MissionsManager& Missions() { return MissionsManager::instance(); }
    static ProfileMissions& Board() { return Profile::instance().missions(); }

    // Writes a weight for every count, with 0 for those the list does not reach, so that no weight
    // of an earlier case stays in force.
    void SetWeights(const std::vector<float>& weights)
    {
        for (int count = 0; count < TeamChestManager::KEY_COUNTS; ++count)
            Configure(fmt::format("teamChest.keysCountWeight{}", count),
                size_t(count) < weights.size() ? weights[size_t(count)] : 0.f);
    }

    // Gathers the distinct results of 200 draws. Two equal weights would miss one of their counts
    // with a chance of 2 in 2^200, so the sets can be compared exactly although the draws are
    // random.
    static std::set<int> Draws()
    {
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) {
            const int keys = Chest().GeneratesKeysCountForLevel();
            EXPECT_EQ(keys, Chest().generatedKeysCount);
            drawn.insert(keys);
        }
        return drawn;
    }
};

TEST_F(TeamChestTest, TheKeysOfABoardAreDrawnByTheirWeightsAndNoneWhenEveryWeightIsZero)
{
    struct Case {
        std::vector<float> weights;
        std::set<int> drawn;
    };
    // The position in the list is the number of keys, so a lone weight in fourth place always
    // draws 3. A negative weight counts as none, and without any positive weight the draw is 0.
    const Case cases[] = {
        {{}, {0}},
        {{0, 0, 0, 0, 0, 0, 0}, {0}},
        {{0, 0, 0, 2}, {3}},
        {{0, 1, 0, 0, 0, 0, 1}, {1, 6}},
        {{-5, 0, 1}, {2}},
    };
    for (const Case& c : cases) {
        SetWeights(c.weights);
        EXPECT_EQ(Draws(), c.drawn) << testing::PrintToString(c.weights);
    }
}

TEST_F(TeamChestTest, ChestsOpenAtThirdsOfTheGoalRoundedUp)
{
    struct Case {
        int goal;
        int collected;
        int reached;
    };
    // A goal of 60 opens chests at 20, 40 and 60. For 100 the thirds are 33.3 and 66.7, so 33 keys
    // are not enough and 34 are. More than the goal gives no fourth chest, and a goal of 0 opens
    // none.
    for (const Case& c : {Case{60, 0, 0}, {60, 19, 0}, {60, 20, 1}, {60, 59, 2}, {60, 60, 3}, {60, 500, 3},
             {100, 33, 0}, {100, 34, 1}, {100, 67, 2}, {0, 10, 0}}) {
        const TeamChestResponse chest{.chest_goal = c.goal, .chest_collected = c.collected, .end_time = 1};
        EXPECT_EQ(TeamChestManager::ReachedChests(chest), c.reached) << c.goal << " " << c.collected;
    }
}

TEST_F(TeamChestTest, AFinishedMissionPaysItsKeysOnceAndANewWeekForgetsThem)
{
    Missions().StartNewMission(0, {.type = "win_x_levels", .amount = 2, .keysReward = 5});
    Missions().StartNewMission(
        1, {.type = "collect_x_keys", .amount = 3, .keysReward = 10, .difficulty = MissionDifficulty::HARD});
    Missions().StartNewMission(
        2, {.type = "earn_x_stars", .amount = 9, .keysReward = 20, .difficulty = MissionDifficulty::VERY_HARD});

    Missions().Count({{"win_x_levels", 1}});
    EXPECT_EQ(Board().totalKeysFromMissions, 0);
    // The second win finishes the mission in slot 0 and pays its 5 keys; 3 of 9 stars finish
    // nothing.
    Missions().Count({{"win_x_levels", 1}, {"earn_x_stars", 3}});
    EXPECT_EQ(Board().totalKeysFromMissions, 5);
    Missions().Count({{"win_x_levels", 1}});
    EXPECT_EQ(Missions().progress(0), 2) << "a finished mission counts no more";
    // Keys from a level count for the key mission, past its amount; keys from missions only for the week's total.
    Missions().OnKeysCollected(2, false);
    EXPECT_EQ(Missions().progress(1), 0);
    // Four keys pass the amount of 3, and progress keeps the surplus. The mission finishes and
    // adds its own 10 keys to the week's total.
    Missions().OnKeysCollected(4, true);
    EXPECT_EQ(Missions().progress(1), 4);
    // 5 from the first mission, 2 reported as mission keys and 10 from the key mission. The 4 keys
    // from the level are left out of this total.
    EXPECT_EQ(Board().totalKeysFromMissions, 5 + 2 + 10);
    EXPECT_TRUE(Missions().HasUnshownFinishedMission());
    // Finished missions stay unshown until the progress on display catches up with the saved one.
    Missions().SyncAllMissionsProgress();
    EXPECT_FALSE(Missions().HasUnshownFinishedMission());

    Missions().ClearWeek();
    EXPECT_EQ(Board().totalKeysFromMissions, 0);
    EXPECT_TRUE(Board().previousMissions.empty());
}

TEST_F(TeamChestTest, KeysFromMissionsStopAtTheLargestInt)
{
    // The week's total and a mission's reward as a save may hold them.
    Board().totalKeysFromMissions = INT32_MAX - 1;
    // Added plainly, the two amounts would come to almost twice what an int can hold.
    Missions().OnKeysCollected(INT32_MAX - 1, false);
    EXPECT_EQ(Board().totalKeysFromMissions, INT32_MAX);
}

TEST_F(TeamChestTest, ADrawPassesOverTheWeeksEarlierKindsWhileAnyOtherIsLeft)
{
    for (const char* kind :
        {"collect_x_keys", "win_x_levels", "earn_x_stars", "send_x_lives", "collect_x_items_from_levels"})
        Board().previousMissions.push_back({.type = kind});
    // No events are installed here, so one kind is left beside the five above. Twenty draws make
    // it very unlikely that a draw which ignored the earlier kinds would pass by luck.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Missions().GetNewMission(MissionDifficulty::NORMAL).type, "claim_x_rewards");
    Board().previousMissions.push_back({.type = "claim_x_rewards"});
    // With the last kind used up as well, the rule against repeats has to give way, or the slot
    // would get no mission.
    EXPECT_FALSE(Missions().GetNewMission(MissionDifficulty::NORMAL).type.empty())
        << "a week of every kind still draws";
}

/// The chest beside a pinata party that runs, on the Saturday of its window.
class TeamChestBesideAPartyTest : public TeamChestTest {
protected:
    void SetUp() override
    {
        // The date is set before Launch so that the party finds its window open when the game
        // starts.
        m_now = DateTime(2026, 12, 19, 12);
        Set("pinataParty.enabled", true);
        Set("pinataParty.minimumLevel", 1);
        Launch();
    }

    void InstallFeatures() override
    {
        // The base must be called too, or the party would be installed without the chest.
        TeamChestTest::InstallFeatures();
        InstallPinataParty(scene());
    }
};

// The type has to be one of those in All, because the result of the search is used without a check
// for the end.
const MissionsDetailsBase& KindOf(std::string_view type)
{
    const auto kinds = TeamChestMissionKinds::All();
    return *std::ranges::find(kinds, type, &MissionsDetailsBase::type);
}

TEST_F(TeamChestTest, AMissionOfOneIsTitledInTheSingular)
{
    using namespace TeamChestMissionKinds;
    const std::vector<std::tuple<std::string_view, int, std::string>> cases{{WIN_LEVELS, 1, "Win 1 level"},
        {WIN_LEVELS, 6, "Win 6 levels"}, {COLLECT_KEYS, 1, "Collect 1 key"},
        {BREAK_PINATAS[1], 1, "Break 1 medium pinata"}, {BREAK_PINATAS[1], 2, "Break 2 medium pinatas"}};
    for (const auto& [type, amount, title] : cases)
        EXPECT_EQ(KindOf(type).GetTitleText({.amount = amount}), title) << type << " " << amount;
}

TEST_F(TeamChestTest, NoPinataMissionIsDrawnWithoutAParty)
{
    // Even a single break is refused, so no amount is small enough to make up for a missing party.
    EXPECT_FALSE(KindOf(TeamChestMissionKinds::BREAK_PINATAS[0]).GetMissionRequirement({.amount = 1}));
}

TEST_F(TeamChestBesideAPartyTest, APinataMissionIsDrawnOnlyWhileTheGiftsLeftCanTakeItsBreaks)
{
    // Twelve gifts of 6320 candies in all take sixteen large pinatas of 380, and a seventeenth.
    const MissionsDetailsBase& large = KindOf(TeamChestMissionKinds::BREAK_PINATAS[2]);
    // Sixteen pinatas account for 6080 candies and leave 240 of the gifts' total open. The
    // seventeenth is needed for that rest, and an eighteenth would have nothing left to fill.
    EXPECT_TRUE(large.GetMissionRequirement({.amount = 17}));
    EXPECT_FALSE(large.GetMissionRequirement({.amount = 18}));
    EXPECT_EQ(large.GetTitleText({.amount = 2}), "Break 2 large pinatas");
}

/// The chest beside every event whose items its missions count, all running on the Tuesday of their windows.
class TeamChestBesideTheEventsTest : public TeamChestTest {
protected:
    void SetUp() override
    {
        // A minimum level of 1 opens these events to a new player, and the settings have to be
        // made before Launch reads them.
        for (const char* feature : {"weeklyChallenge", "warmUpChallenge", "pictureEvent", "coloringEvent",
                 "decorationExpansionEvent", "holidayChallenges"}) {
            Set(fmt::format("{}.enabled", feature), true);
            Set(fmt::format("{}.minimumLevel", feature), 1);
        }
        Set("coloringEvent.targetItemsCountMultiplier", 1);
        Launch();
        WeeklyChallengeManager::instance().HandlePopup();
    }

    void InstallFeatures() override
    {
        TeamChestTest::InstallFeatures();
        InstallWeeklyChallenge(scene());
        InstallWarmUpChallenge(scene());
        InstallPictures(scene());
        InstallHolidayChallenge(scene());
    }
};

TEST_F(TeamChestBesideTheEventsTest, AnEventsMissionIsDrawnOnlyWhileItsEventRunsAndCanStillGiveItsAmount)
{
    using namespace TeamChestMissionKinds;
    struct Case {
        std::string_view kind;
        /// What the running event can still give, by its own account.
        std::function<int64_t()> left;
        /// Takes from the event all that it could give, from saved amounts as large as they come.
        std::function<void()> exhaust;
    };
    PictureEventManager& picture = PictureEventManager::instance();
    ColoringPageEventManager& coloring = ColoringPageEventManager::instance();
    const WeeklyChallengeManager& weekly = WeeklyChallengeManager::instance();
    const Case cases[] = {
        {MissionKinds::COLLECT_PICTURE_ITEMS, [&] { return picture.HowMuchMoreCurrencyNeeded(); },
            [] { PictureEventManager::entry().currency1 = INT_MAX; }},
        {MissionKinds::COLLECT_WEEKLY_ITEMS, [&] { return weekly.CalcTotalTiersGoal(); },
            [] { WeeklyChallengeManager::entry().tierItemsCollected = INT_MAX; }},
        {COLLECT_WARM_UP_ITEMS,
            [] {
                return WarmUpChallengeManager::instance().GetMaxTierTarget()
                    - WarmUpChallengeManager::entry().itemsCollected;
            },
            [] { WarmUpChallengeManager::entry().itemsCollected = INT_MAX; }},
        {COLLECT_COLORING_BUCKETS, [&] { return coloring.HowMuchMoreCurrencyNeeded(); },
            [] { ColoringPageEventManager::entry().currency = INT_MAX; }},
        {COLLECT_COLORING_COLORS, [&] { return coloring.ColorsLeftToBuy(); }, [&] { coloring.CheatUnlockAllColors(); }},
        {COLLECT_DECORATION_ITEMS,
            [] { return DecorationExpansionEventManager::instance().HowMuchMoreCurrencyNeeded(); },
            [] { DecorationExpansionEventManager::entry().currency = INT_MAX; }},
        {COLLECT_HOLIDAY_ITEMS, [] { return HolidayChallengeManager::instance().HowMuchMoreCurrencyNeeded(); },
            [] { HolidayChallengeManager::saved().currency = INT_MAX; }},
    };
    // For each kind, the exact amount left must be accepted and one more refused, so an error of
    // one in either direction shows up.
    for (const Case& c : cases) {
        const MissionsDetailsBase& kind = KindOf(c.kind);
        // Read in turn and not up front, because an earlier case changes what a later one sees:
        // the bucket case fills the currency of the same coloring page that the color case asks
        // about.
        const int64_t left = c.left();
        ASSERT_GT(left, 1) << c.kind << " runs";
        // This bound keeps the cast below exact and keeps amount + 1 from overflowing.
        ASSERT_LT(left, INT_MAX) << c.kind;
        const int amount = static_cast<int>(left);
        EXPECT_TRUE(kind.GetMissionRequirement({.amount = amount})) << c.kind;
        EXPECT_FALSE(kind.GetMissionRequirement({.amount = amount + 1})) << c.kind;
        // A saved amount of INT_MAX lies far past the target, so what is left must come out as
        // nothing and not wrap round to a positive number.
        c.exhaust();
        EXPECT_FALSE(kind.GetMissionRequirement({.amount = 1})) << c.kind << " has nothing left";
        EXPECT_FALSE(kind.GetTitleText({.amount = 2}).empty());
    }
    // Plain items are not tied to an event, so not even the largest amount is refused.
    EXPECT_TRUE(KindOf(MissionKinds::COLLECT_ITEMS).GetMissionRequirement({.amount = INT_MAX}))
        << "a board always has items";
}

TEST_F(TeamChestBesideTheEventsTest, TheEventsMissionsWaitForTheirEventsToStartAndStopOnceTheyEnd)
{
    using namespace TeamChestMissionKinds;
    const std::string_view kinds[]
        = {MissionKinds::COLLECT_PICTURE_ITEMS, MissionKinds::COLLECT_WEEKLY_ITEMS, COLLECT_WARM_UP_ITEMS,
            COLLECT_COLORING_BUCKETS, COLLECT_COLORING_COLORS, COLLECT_DECORATION_ITEMS, COLLECT_HOLIDAY_ITEMS};
    // Shows first that the missions can be drawn, so that the refusals further down are due to the
    // events ending and not to a setup in which they never ran.
    for (const std::string_view kind : kinds)
        EXPECT_TRUE(KindOf(kind).GetMissionRequirement({.amount = 1})) << kind << " runs";
    // Years on, past every window, with the weekly challenge over for a player who has not been home since.
    m_now = DateTime(2030, 1, 1, 12);
    // The jump changes nothing but the clock; the run gives the events time to notice it and
    // close.
    RunFor(6);
    for (const std::string_view kind : kinds)
        EXPECT_FALSE(KindOf(kind).GetMissionRequirement({.amount = 1})) << kind << " has ended";
}

TEST_F(TeamChestTest, NoEventsMissionIsDrawnWithoutItsEvent)
{
    using namespace TeamChestMissionKinds;
    // Just the chest is installed here, so the requirement has to answer no without an event to
    // ask.
    for (const std::string_view kind :
        {MissionKinds::COLLECT_PICTURE_ITEMS, MissionKinds::COLLECT_WEEKLY_ITEMS, COLLECT_WARM_UP_ITEMS,
            COLLECT_COLORING_BUCKETS, COLLECT_COLORING_COLORS, COLLECT_DECORATION_ITEMS, COLLECT_HOLIDAY_ITEMS})
        EXPECT_FALSE(KindOf(kind).GetMissionRequirement({.amount = 1})) << kind;
}

} // namespace
} // namespace rummage
