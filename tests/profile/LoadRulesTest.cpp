/*
 * Loads fragments of saved JSON and checks what the profile makes of them, so that old, odd and
 * damaged saves end in values the game can work with. Reloaded takes the key of an entry and its
 * saved text and gives the entry back as JSON; two tables run many such loads, while the shorter
 * tests cover list sizes and single rules. Where a rule spans two entries, the whole profile is
 * deserialized instead. A changed expectation here means that existing players' saves load
 * differently.
 */
#include "tests/profile/ProfileTest.h"

namespace rummage {
namespace {

using LoadRulesTest = ProfileTest;

// One load of one entry. Both texts are JSON kept as plain strings, which lets the table be
// constexpr; they are parsed when the test runs. The saved text may be something other than an
// object, such as a bare 7.
struct Case {
    const char* key;
    const char* saved;
    const char* expected; ///< The members to look at after the load.
};

// Three outcomes must be kept apart. An object without a member gives 0 or that member's own
// fallback, while an entry of the wrong shape is reset as a whole: starTournament has league 0 and
// rank 0 from {}, but 2 and -1 from 7. Bad content inside a good shape is repaired where it
// stands, as a negative magnet count that becomes 0. Lists differ in how strict they are: a
// repeated color or message is dropped, but a repeated pack id resets all of packs, its level of
// 300 included.
constexpr Case CASES[] = {
    // A missing member is 0, not its reset value.
    {"player", "{}", R"({"coins": 0})"},
    {"meta", "{}", R"({"createdTimestamp": "00010101000000"})"},
    {"starTournament", "{}", R"({"league": 0, "finalRank": 0})"},
    {"settings", R"({"audio": {}})", R"({"audio": {"musicVolume": 0, "effectsVolume": 0}})"},
    {"player", R"({"daysStreakLogin": 5})", R"({"daysStreakLogin": 5, "maxDaysStreakLogin": 0})"},

    // Members that older files lack.
    {"progress", R"({"lastLevelMilestoneGifted": null})",
        R"({"cachedLevelsCount": 2049, "welcomeBackEaseStartLevel": -1, "lastLevelMilestoneGifted": 0,
            "savedGame": null})"},
    {"settings", R"({"general": {"language": null}})",
        R"({"general": {"language": "null", "notifications": false, "consent": "unknown", "haptics": true,
            "hints": true}, "audio": {"musicVolume": 1, "effectsVolume": 1}})"},
    {"rating", R"({"rated": true})", R"({"ratedCounter": 0, "starsRated": -1, "lastRatedLevel": -1})"},
    {"rating", R"({"rated": false})", R"({"ratedCounter": 1, "starsRated": 0, "lastRatedLevel": 0})"},
    {"packs", "{}", R"({"level": 199, "firstOpenPackLevel": 0})"},
    {"segmentation", R"({"skillSegment": "nonsense"})", R"({"predictionPayer": "unknown", "skillSegment": "unknown"})"},
    {"versionUpdate", R"({"result": "suggestedUpdate"})",
        R"({"result": "suggested-update", "userSwitchedToNewItems": "99991231235959", "updateCompleted": false})"},
    {"previousPurchases", R"({"productsId": ["old"]})",
        R"({"purchases": [{"product": "old", "date": "00010101000000", "price": "0", "originalPrice": "0",
            "originalCurrency": "", "isRestored": false, "transactionId": ""}]})"},
    {"coloringPage", R"({"savedOperations": [{"pixel": "4,x"}]})",
        R"({"savedOperations": [{"pixel": "0,0", "color": 1, "fillAreaId": 0}]})"},

    // Values are read leniently and put in order.
    {"player", R"({"coins": " 12.9 ", "magnets": -5, "adsRemoved": 0})",
        R"({"coins": 12, "magnets": 0, "adsRemoved": true})"},
    {"support", R"({"messages": ["ab", "AB"]})", R"({"messages": ["AB"]})"},
    {"coloringPage", R"({"unlockedColorsId": [5, 3, 3, 0, 5]})", R"({"unlockedColorsId": [5, 3, 0]})"},
    {"seasonalEvents", R"({"purchases": [null, "a"]})", R"({"purchases": ["", "a"]})"},
    {"progressSave", R"({"avatarURL": "a%20b+c"})", R"({"avatarURL": "a b+c"})"},
    {"communityCollection", R"({"tiersStatus": [2, 1]})", R"({"tiersStatus": [2, 1, 0, 0, 0, 0, 0]})"},
    {"levelPass", R"({"freeRewards": [null, 4, [], [], [], [], [], [], [], [{"type": "coin"}]]})",
        R"({"freeRewards": [[], [], [], [], [], [], [], [], []]})"},
    {"seasonPass", R"({"tokensReceived": 3, "lastChanceRewards": [null]})",
        R"({"tokensReceived": 3, "lastChanceRewards": []})"},
    {"levelPass", R"({"tierRewardClaimStatus": [null, {"free": true}]})",
        R"({"tierRewardClaimStatus": [{"free": false, "premium": false}, {"free": true, "premium": false}]})"},
    {"progress", R"({"level": -5})", R"({"level": 0})"},
    // An event's look is numbered from its index, which must leave room for the number.
    {"pictureEvent",
        R"({"currentEventId": 2147483647, "currentMainStep": -2147483648, "remainingEventId": 2147483647})",
        R"({"currentEventId": 2147483646, "currentMainStep": 0, "remainingEventId": 2147483646})"},
    {"coloringPage", R"({"currentEventId": -3})", R"({"currentEventId": 0})"},
    {"dailyBonus", R"({"daysCollected": 2147483647})", R"({"daysCollected": 2147483640})"},
    // What the community screen last showed is no more than the player has.
    {"communityCollection", R"({"lastPersonalCurrency": 50, "personalCurrency": 10})",
        R"({"lastPersonalCurrency": 10, "personalCurrency": 10})"},
    {"seasonPass", R"({"currentEventId": 2147483647, "claimedSecretBonusesCount": -2147483648})",
        R"({"currentEventId": 2147483646, "claimedSecretBonusesCount": 0})"},

    // A wrong shape resets the entry.
    {"starTournament", "7", R"({"league": 2, "finalRank": -1})"},
    {"noLossRace", R"({"target": 5, "finalResults": 3})", R"({"target": 0})"},
    {"packs", R"({"level": 300, "packs": [{"id": "a"}, {"id": "a"}]})", R"({"level": 199, "packs": []})"},
    {"missions", R"({"totalKeysFromMissions": 5, "activeMissions": [{}, {}, {}, {}]})",
        R"({"totalKeysFromMissions": 0})"},
    {"seasonPass", R"({"tokensReceived": 3, "freeRewards": [5]})", R"({"tokensReceived": 0})"},
    {"flashSale", R"({"cachedRemoteData": "x", "passedSales": null})", R"({"cachedRemoteData": ""})"},
};

// Runs each row as a load of its own, so rows with the same key do not affect one another.
TEST_F(LoadRulesTest, MissingOddAndMisshapenMembers)
{
    for (const Case& test : CASES) {
        const Json actual = Reloaded(test.key, test.saved);
        const Json expected = Json::Parse(test.expected);
        // Looks at the expected members alone, so a row names just what its rule is about. The
        // message carries the key and the saved text, as a failure would otherwise not tell which
        // row it came from.
        for (const auto& [name, value] : expected.members())
            EXPECT_EQ(actual[name], value) << test.key << " " << test.saved << ": " << name;
    }
}

// Negative amounts load as 0, also deep inside lists and when they are too large for an int:
// -5000000000 must not wrap round to some positive number. One row guards the other end, where
// ratedCounter comes down from 2147483647 to 2147483646 and can still be raised by one.
TEST_F(LoadRulesTest, AmountsAndCountersNeverLoadBelowNothing)
{
    // A path holds list positions as text next to member names: "vouchers", "0", "count" is the
    // count of the first voucher. Where one save damages two members it appears in two rows, one
    // for each path.
    const struct {
        const char* key;
        const char* saved;
        std::vector<std::string> path; ///< To the member, through objects and lists.
        int64_t expected;
    } cases[] = {
        {"lives", R"({"vouchers": [{"sourceType": 0, "count": -3}]})", {"vouchers", "0", "count"}, 0},
        {"collection", R"({"currency": -7})", {"currency"}, 0},
        {"communityCollection", R"({"globalCurrency": -2147483648})", {"globalCurrency"}, 0},
        {"holidayChallenge", R"({"lastCurrency": -1})", {"lastCurrency"}, 0},
        {"winStreak", R"({"finalCurrency": -5, "currencyCollected": -5})", {"finalCurrency"}, 0},
        {"winStreak", R"({"finalCurrency": -5, "currencyCollected": -5})", {"currencyCollected"}, 0},
        {"teamResults", R"({"pending": [{"id": "a", "amount": -9}]})", {"pending", "0", "amount"}, 0},
        {"teamResults", R"({"livesGiven": -5000000000})", {"livesGiven"}, 0},
        // A long counter keeps what an int could not hold.
        {"teamResults", R"({"giftsPosted": 5000000000})", {"giftsPosted"}, 5'000'000'000},
        {"teams", R"({"chestsCollected": -1, "claimedKeysInChat": -1})", {"claimedKeysInChat"}, 0},
        {"missions", R"({"totalKeysFromMissions": -4})", {"totalKeysFromMissions"}, 0},
        {"missions", R"({"currentAmountProgress": [-4, 2]})", {"currentAmountProgress", "0"}, 0},
        {"missions", R"({"activeMissions": [{"amount": -2}]})", {"activeMissions", "0", "amount"}, 0},
        {"juiceBar", R"({"currentProgress": -30, "itemsCollected": [1, -2]})", {"currentProgress"}, 0},
        {"juiceBar", R"({"currentProgress": -30, "itemsCollected": [1, -2]})", {"itemsCollected", "1"}, 0},
        {"server", R"({"helpSent": -1})", {"helpSent"}, 0},
        {"rating", R"({"ratedCounter": 2147483647})", {"ratedCounter"}, 2147483646},
    };
    for (const auto& test : cases) {
        Json actual = Reloaded(test.key, test.saved);
        // Goes down one level per step, reading the step as an index in a list and as a name in an
        // object. The child is made into a Json of its own before the assignment, because it is
        // part of the value being replaced.
        for (const std::string& step : test.path)
            actual = actual.isArray() ? Json(actual[std::stoul(step)]) : Json(actual[step]);
        // Compared as a 64-bit number, since the 5000000000 of giftsPosted does not fit an int.
        EXPECT_EQ(actual.asLong(), test.expected) << test.key << " " << test.saved;
    }
}

// Lists of fixed length come back at full length whether they were missing, of the wrong type, as
// the 1 in place of a list, or too short, as 3 flags where 20 belong. Code that indexes them can
// then rely on their size.
TEST_F(LoadRulesTest, MissingListsKeepTheirSize)
{
    EXPECT_EQ(Reloaded("seasonPass", "{}")["tierRewardClaimStatus"].size(), 31u);
    EXPECT_EQ(Reloaded("starSale", R"({"rewardsClaimed": 1})")["rewardsClaimed"].size(), 10u);
    EXPECT_EQ(Reloaded("pictureEvent", R"({"rewardsClaimedArr": [1, 2, 3]})")["rewardsClaimedArr"].size(), 20u);
    // One mission was saved, yet the third exists and has difficulty 2, so the places that were
    // missing are filled with missions of their own difficulty.
    EXPECT_EQ(Reloaded("missions", R"({"activeMissions": [{}]})")["activeMissions"][2]["difficulty"].asInt(), 2);
    // These members are left out of the entry when they have no value, instead of being written as
    // empty ones.
    EXPECT_FALSE(Reloaded("starRise", "{}").Has("tiersTarget"));
    EXPECT_FALSE(Reloaded("flashSale", "{}").Has("currentSaleStarted"));
}

// The short list of two flags is extended to 54. Flag 1 was saved as false but loads as true,
// while flag 2, which the save did not have, starts as false.
TEST_F(LoadRulesTest, ButtonsFromBeforeTheRearrangementCountAsOpened)
{
    const Json flags = Reloaded("homeButtons", R"({"didClickedArray": [false, false]})")["didClickedArray"];
    EXPECT_EQ(flags.size(), 54u);
    EXPECT_TRUE(flags[1].asBool());
    EXPECT_FALSE(flags[2].asBool());
}

// The fallback for hints depends on another entry. In the table above, settings loaded without
// hints turn them on; here the progress shows level 1, so the player is not new and they stay off.
// Both entries must arrive in the same load for this, which is why Reloaded, with its single key,
// is not used.
TEST_F(LoadRulesTest, HintsStayOffForAnOldPlayerWhoseFileLacksThem)
{
    Profile::Deserialize(Json::Parse(R"({"progress": {"level": 1}, "settings": {"general": {}}})"));
    EXPECT_EQ(Profile::Serialize()["settings"]["general"]["hints"], Json(false));
}

} // namespace
} // namespace rummage
