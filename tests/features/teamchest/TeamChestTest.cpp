#include "features/events/orders/pinata/PinataPartyFeature.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestFeature.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teamchest/TeamChestMissionKinds.h"
#include "features/teams/TeamChatKinds.h"
#include "tests/features/FeatureFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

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

    void SetWeights(const std::vector<float>& weights)
    {
        for (int count = 0; count < TeamChestManager::KEY_COUNTS; ++count)
            Configure(fmt::format("teamChest.keysCountWeight{}", count),
                size_t(count) < weights.size() ? weights[size_t(count)] : 0.f);
    }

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
    Missions().Count({{"win_x_levels", 1}, {"earn_x_stars", 3}});
    EXPECT_EQ(Board().totalKeysFromMissions, 5);
    Missions().Count({{"win_x_levels", 1}});
    EXPECT_EQ(Missions().progress(0), 2) << "a finished mission counts no more";
    // Keys from a level count for the key mission, past its amount; keys from missions only for the week's total.
    Missions().OnKeysCollected(2, false);
    EXPECT_EQ(Missions().progress(1), 0);
    Missions().OnKeysCollected(4, true);
    EXPECT_EQ(Missions().progress(1), 4);
    EXPECT_EQ(Board().totalKeysFromMissions, 5 + 2 + 10);
    EXPECT_TRUE(Missions().HasUnshownFinishedMission());
    Missions().SyncAllMissionsProgress();
    EXPECT_FALSE(Missions().HasUnshownFinishedMission());

    Missions().ClearWeek();
    EXPECT_EQ(Board().totalKeysFromMissions, 0);
    EXPECT_TRUE(Board().previousMissions.empty());
}

TEST_F(TeamChestTest, ADrawPassesOverTheWeeksEarlierKindsWhileAnyOtherIsLeft)
{
    for (const char* kind : {"collect_x_keys", "win_x_levels", "earn_x_stars", "send_x_lives"})
        Board().previousMissions.push_back({.type = kind});
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Missions().GetNewMission(MissionDifficulty::NORMAL).type, "claim_x_rewards");
    Board().previousMissions.push_back({.type = "claim_x_rewards"});
    EXPECT_FALSE(Missions().GetNewMission(MissionDifficulty::NORMAL).type.empty())
        << "a week of every kind still draws";
}

/// The chest beside a pinata party that runs, on the Saturday of its window.
class TeamChestBesideAPartyTest : public TeamChestTest {
protected:
    void SetUp() override
    {
        m_now = DateTime(2026, 12, 19, 12);
        Set("pinataParty.enabled", true);
        Set("pinataParty.minimumLevel", 1);
        Launch();
    }

    void InstallFeatures() override
    {
        TeamChestTest::InstallFeatures();
        InstallPinataParty(scene());
    }
};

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
    EXPECT_FALSE(KindOf(TeamChestMissionKinds::BREAK_PINATAS[0]).GetMissionRequirement({.amount = 1}));
}

TEST_F(TeamChestBesideAPartyTest, APinataMissionIsDrawnOnlyWhileTheGiftsLeftCanTakeItsBreaks)
{
    // Twelve gifts of 6320 candies in all take sixteen large pinatas of 380, and a seventeenth.
    const MissionsDetailsBase& large = KindOf(TeamChestMissionKinds::BREAK_PINATAS[2]);
    EXPECT_TRUE(large.GetMissionRequirement({.amount = 17}));
    EXPECT_FALSE(large.GetMissionRequirement({.amount = 18}));
    EXPECT_EQ(large.GetTitleText({.amount = 2}), "Break 2 large pinatas");
}

} // namespace
} // namespace rummage
