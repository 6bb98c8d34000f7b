/*
 * Checks how a reward is built from a document or a store payout and how it is turned back into
 * either. A document's amount is scaled by game.rewardMultiplier and rounded, unless the second
 * argument marks it as stored already. A name or payout that matches no kind ends as NONE instead
 * of failing.
 */
#include "profile/records/Reward.h"

#include "profile/records/StorePayout.h"
#include "tests/profile/ProfileTest.h"

namespace rummage {
namespace {

using RewardTest = ProfileTest;
using enum Reward::Type;
using enum StorePayoutType;

TEST_F(RewardTest, AmountsAreScaledAndRounded)
{
    // Coins go to the nearest five and never below 5, other kinds to a whole number and never
    // below 1: 50 x 1.25 = 62.5 gives 60, 3 x 1.5 = 4.5 gives 4.
    const struct {
        const char* type;
        int amount;
        double multiplier;
        int expected;
    } cases[] = {{"coin", 12, 1, 10}, {"coin", 13, 1, 15}, {"coin", -20, 1, 5}, {"coin", 50, 1.25, 60},
        {"life", 0, 1, 1}, {"shuffle", 3, 1.5, 4}, {"coin", 30, 1.5, 45}};

    for (const auto& test : cases) {
        Config::instance().ReplaceBuiltIn("game.rewardMultiplier", test.multiplier);
        EXPECT_EQ(Reward(Json::Object({{"type", test.type}, {"amount", test.amount}})).amount, test.expected)
            << test.amount << " " << test.type;
    }
    // The multiplier is still 1.5 from the last case, so scaling once more would give 45.
    EXPECT_EQ(Reward(Reward(COIN, 30).Serialize(), true).amount, 30);
}

TEST_F(RewardTest, KindsAreReadByAnyOfTheirNames)
{
    for (const Reward::Type type : EnumValues<Reward::Type>())
        EXPECT_EQ(Reward::ParseType(Reward::TypeName(type)), type) << EnumName(type);

    EXPECT_EQ(Reward::ParseType("Lightning Storm"), SUPER_LIGHTNING);
    EXPECT_EQ(Reward::ParseType("x2-weekly"), DOUBLE_WEEKLY);
    EXPECT_EQ(Reward::ParseType("wild_card_3"), WILD_CARD_R3);
    EXPECT_EQ(Reward::ParseType(""), NONE);
    EXPECT_EQ(Reward::ParseType("gems"), NONE);
}

TEST_F(RewardTest, PayoutsConvertBothWays)
{
    for (const Reward::Type type : EnumValues<Reward::Type>()) {
        // Relies on the order of the enum: WILD_CARD_R1 and what follows it have no payout.
        const bool hasPayout = type != LIFE && type != REFILL_LIFE && type < WILD_CARD_R1;
        EXPECT_EQ(Reward(RewardPayoutConverter::Convert({type, 7})), Reward(hasPayout ? type : NONE, 7))
            << EnumName(type);
    }
    EXPECT_EQ(RewardPayoutConverter::Convert({UNLIMITED_LIFE, 60}), (StorePayout{RESOURCE, "unlimitedLives", 60}));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Reward(StorePayout{CURRENCY, "coins", 2.5}), Reward(COIN, 2));
    EXPECT_EQ(Reward(StorePayout{RESOURCE, "cardPackX4", 3.5}), Reward(CARD_PACK_X4, 4));
    EXPECT_EQ(Reward(StorePayout{RESOURCE, "coins", 1}).type, NONE);
    EXPECT_EQ(Reward(StorePayout{RESOURCE, "Magnet", 1}).type, NONE);
}

TEST_F(RewardTest, APayoutOfAnUnknownTypeIsOther)
{
    EXPECT_EQ(StorePayout::Deserialize(Json::Parse(R"({"type": "Currency"})")).type, CURRENCY);
    // The data is dropped along with the unknown type.
    EXPECT_EQ(StorePayout::Deserialize(Json::Parse(R"({"type": "gems", "data": {"a": 1}})")).Serialize(),
        Json::Parse(R"({"type": "", "subType": "", "quantity": 0, "data": ""})"));
}

} // namespace
} // namespace rummage
