/*
 * Claims rewards from a table delivered by remote config and checks the saved coins and the
 * analytics. Three claims run in a row: an unknown table, a direct grant without an event, and a
 * real table with an extra parameter. The events are drained once afterwards, so a single report
 * proves that the first two stayed quiet.
 */
#include "economy/rewards/RewardManager.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(Claim, ARemoteTableIsGrantedSavedAndReportedUnlessTheClaimIsEmptyOrSilent)
{
    DriverOptions options;
    options.profile = PlayerAtLevel(5);
    options.remote = Json::Object().Set("rewards",
        R"({"gift": [[{"type": "coin", "amount": 5}], [{"type": "cardPackX2"}], [{"type": "undo", "amount": 2}]]})");
    Driver game(options);
    game.WaitFor(
        "the remote table", [] { return RewardManager::IsAlive() && RewardManager::instance().HasTable("gift"); });
    game.Wait(1);

    RewardManager& rewards = RewardManager::instance();
    rewards.Claim("unknown", "nothing");
    rewards.ClaimWithoutEvent({{Reward::Type::COIN, 100}}, "silent");
    rewards.Claim("gift", "chest", Json::Object().Set("tier", 3));
    game.Step();
    // The silent claim gives 100 and the gift 25, the amount its report names, so 500 were there
    // before.
    EXPECT_EQ(game.SavedProfile()["player"]["coins"].asInt(), 625);

    std::vector<Json> reports;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"] == Json("rewardReceived"))
            reports.push_back(event["params"]);
    }
    ASSERT_EQ(reports.size(), 1u);
    const Json expected = Json::Parse(R"({"rewardSource": "chest", "coinsReceived": 25, "undoReceived": 2,
        "cardPack2Received": 0, "tier": 3, "isConnected": true, "isLoop": false, "toggle": "NEW"})");
    // Keys are compared one by one, so a report may carry further parameters without failing.
    for (const auto& [key, value] : expected.members())
        EXPECT_EQ(reports[0][key], value) << key;
}

} // namespace
} // namespace rummage
