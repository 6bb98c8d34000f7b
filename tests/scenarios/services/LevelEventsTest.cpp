// The names and types of what a played level sends to analytics. A service drops an event whose types change.
#include "analytics/AnalyticsManager.h"
#include "economy/rewards/RewardManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace rummage {
namespace {

/// Parameter names by type, with blanks between them.
struct Schema {
    // The empty defaults let a schema name just the types it has. An empty list checks nothing.
    std::string ints{}, floats{}, bools{}, strings{};
};

// Expected in all four events that the first test checks. The pieces of a literal are joined as
// they stand, so each but the last must end with a blank, or two names would become one unknown
// key.
const Schema COMMON{
    .ints = "userLevel userCoinBalance userMagnetBalance userShuffleBalance userUndoBalance userFreezeTimeBalance "
            "userExtraTimeBalance userSuperLightningBalance userLifeBalance userCrownCount userLivesBankBalance "
            "levelAttempts levelIndex levelBadge tokenBalance userDiamondBalance",
    .bools = "isVIP levelPassActivated isPremiumSeasonPassActive",
    .strings = "clientVersion userSegment userSkillSegment levelDifficulty teamID juiceBarBalance",
};
// What the level was set up with, expected when it starts and again when it ends.
const Schema SET_UP{
    .ints = "levelGoalSize levelBoardSize levelBoardSizeBase superEaseAttempt lockedLevels levelTime levelOriginalTime "
            "levelEaseFactor levelActualComplexity itemPackTier",
    .floats = "levelBoardSizeFactor levelAssist superEaseMultiplier easeByDaysValue easeByDaysAssistValue "
              "totalBoardItemsMultiplier boardItemsMultiplier dynamicSkillAttemptsMultiplier "
              "dynamicSkillItemPerSecMultiplier",
    .bools = "isLockedSkill isConnected isLoop isItemPackLevel",
    .strings = "toggle customDeviceType levelBundle levelBundleURL itemPackName",
};
// Expected at the end of a level alone. The currencyBalance is listed here and not in SET_UP, so
// the check of levelStarted adds it by a small schema of its own.
const Schema OUTCOME{
    .ints = "levelAverageFps levelItemsCollected levelGoalsCollected levelJunkCollected levelCoinsCollected "
            "levelTotalCoins levelKeysCollected levelTotalKeys levelTimeUps levelCollectorFull levelTimeLeft "
            "levelMagnetsUsed levelUndoUsed levelShufflesUsed levelFreezeTimeUsed levelExtraTimeUsed "
            "levelSuperLightningUsed levelTotalTime levelTimeAtLastGoal levelTotalSeasonalItems "
            "levelSeasonalItemsCollected levelSeasonalItemsCollectedBase hintShown levelBoosterHighlights "
            "levelRVTimeAdded levelCoinsSpent randomGroupIdentifier subRandomGroupIdentifier levelHoldBoard "
            "levelGoalsLeft levelScore levelStarScore totalFirstTryWins winInARow currencyBalance",
    .floats = "levelHoldBoardSec",
    .bools = "levelDoubleSeasonalItems levelBoardCleared",
    .strings = "levelElements levelResult",
};
const Schema POWER_UP{
    .ints = "levelTimeLeft levelBoardSize levelGoalSize levelGoalsLeft levelCollectorItems",
    .floats = "levelBoardSizeFactor",
    .strings = "powerUpName",
};
// Shares some names with SET_UP, but a transaction is not held to the whole of that list.
const Schema TRANSACTION{
    .ints = "randomGroupIdentifier subRandomGroupIdentifier lockedLevels currencyBalance",
    .floats = "totalBoardItemsMultiplier boardItemsMultiplier levelAssist LTV",
    .bools = "isLockedSkill isLoop",
    .strings = "deepLinkUrl toggle customDeviceType storeSetup",
};

std::string TypeOf(const Json& value)
{
    // Numbers are split by isInteger, so a value that turns from whole to fractional changes its
    // type here, which is the kind of change these tests look for.
    if (value.isNumber())
        return value.isInteger() ? "int" : "float";
    // A missing parameter ends as "none", as do null, arrays and objects, so it fails the
    // comparison under its own name.
    return value.isBool() ? "bool" : value.isString() ? "string" : "none";
}

/// The parameters of the one event of that name, which must fit every schema.
Json CheckedEvent(const Json& events, const char* name, const std::vector<Schema>& schemas)
{
    const auto isIt = [name](const Json& event) { return event["name"] == name; };
    // None and several are both failures. ADD_FAILURE is used because a fatal assertion cannot
    // stand in a function that returns a value; the test goes on with an empty result.
    if (const auto count = std::ranges::count_if(events.items(), isIt); count != 1) {
        ADD_FAILURE() << count << " events " << name;
        return {};
    }
    const Json parameters = (*std::ranges::find_if(events.items(), isIt))["params"];
    // Reading by words splits at any run of blanks. The check goes one way: a listed key must be
    // there with its type, while a key that no schema lists passes unnoticed.
    const auto expectType = [&](const std::string& keys, const char* type) {
        std::istringstream words(keys);
        for (std::string key; words >> key;)
            EXPECT_EQ(TypeOf(parameters[key]), type) << name << ": " << key;
    };
    for (const Schema& schema : schemas) {
        expectType(schema.ints, "int");
        expectType(schema.floats, "float");
        expectType(schema.bools, "bool");
        expectType(schema.strings, "string");
    }
    return parameters;
}

TEST(LevelEventsTest, EveryEventOfAPlayedLevelCarriesItsParametersWithTheirTypes)
{
    Driver game({.profile = PlayerAtLevel(16)});
    game.Home();
    // Two, so that the one tap below leaves a balance of 1 to be found in powerUpUsed.
    Profile::instance().player().shuffles = 2;
    game.TakeEvents();
    game.Play();
    game.FollowTutorial();
    // TakeEvents hands over the events so far and starts afresh, so the start of the level is
    // checked before play goes on.
    const Json started = CheckedEvent(game.TakeEvents(), "levelStarted", {COMMON, SET_UP, {.ints = "currencyBalance"}});

    game.Tap("ShuffleButton");
    game.Wait(3);
    // Reported directly, in place of a purchase by taps, and while the level still runs, so that
    // its set-up values can be compared with those of levelStarted.
    AnalyticsManager::ReportCoinsSpent(100, "powerUp", "undo", 3);
    game.Win();
    const Json events = game.TakeEvents();
    const Json used = CheckedEvent(events, "powerUpUsed", {COMMON, POWER_UP});
    const Json bought = CheckedEvent(events, "transaction", {COMMON, TRANSACTION});
    const Json ended = CheckedEvent(events, "levelEnded", {COMMON, SET_UP, OUTCOME});

    EXPECT_EQ(used["userShuffleBalance"], 1);
    EXPECT_EQ(ended["levelShufflesUsed"], 1);
    EXPECT_EQ(ended["userLevel"], 16) << "reported before the saved level moves on";
    EXPECT_EQ(ended["levelIndex"], 16);
    EXPECT_EQ(ended["levelDifficulty"], "normal");
    // Here the values must agree, not just the types: a purchase inside a level describes that
    // same level.
    for (const char* key : {"totalBoardItemsMultiplier", "boardItemsMultiplier", "levelAssist", "isLockedSkill"})
        EXPECT_EQ(bought[key], started[key]) << key;
}

TEST(LevelEventsTest, EveryEventCarriesTheDecorationBucketsHeld)
{
    Json profile = PlayerAtLevel(16);
    // Set in the profile before the game starts, so that even the events of the start can carry
    // it.
    profile.Set("decorationExpansionEvent", Json::Object({{"currency", 77}}));
    Driver game({.profile = profile});
    game.Home();
    game.Play();
    game.FollowTutorial();
    game.Win();
    // Claimed directly, to be sure of a rewardReceived event after the level.
    RewardManager::instance().Claim({Reward(Reward::Type::COIN, 5)}, "test");
    // The first take of this test, unlike the one above which drops the events of the start, so
    // playerStats may come from any moment since the launch.
    const Json events = game.TakeEvents();
    for (const char* name : {"playerStats", "levelStarted", "levelEnded", "rewardReceived"}) {
        // Finds the first event of each name and checks that one alone. The assertion below stops
        // the test before an end iterator could be read.
        const auto reported = std::ranges::find(events.items(), name, [](const Json& event) { return event["name"]; });
        ASSERT_NE(reported, events.items().end()) << name;
        EXPECT_EQ((*reported)["params"]["currencyBalance"], 77) << name;
    }
}

} // namespace
} // namespace rummage
