/*
 * Builds rewards from JSON or from store payouts and turns them back into either. One table ties a
 * kind to its payout subtype and its accepted names; a search that finds no match ends in NONE or
 * in an empty subtype. The JSON route scales the amount, whereas the payout route only rounds it.
 */
#include "profile/records/Reward.h"

#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "profile/records/StorePayout.h"

#include <algorithm>
#include <array>

namespace rummage {

namespace {

using enum Reward::Type;

// Unused slots in `names` are empty strings, and so is the subtype of the plain life kinds.
// Searches by either must therefore turn away empty text.
struct Kind {
    Reward::Type type;
    std::string_view payoutSubType;
    std::array<std::string_view, 4> names; ///< Normalised.
};

constexpr Kind KINDS[] = {
    {COIN, "coins", {"coin", "coins"}},
    {LIFE, "", {"life", "lives"}},
    {REFILL_LIFE, "", {"refilllife", "refilllives"}},
    {UNLIMITED_LIFE, "unlimitedLives", {"unlimitedlife", "unlimitedlives"}},
    {DOUBLE_WEEKLY, "doubleWeekly", {"doubleweekly", "x2weekly"}},
    {SHUFFLE, "shuffle", {"shuffle", "shuffles", "fan", "fans"}},
    {MAGNET, "magnet", {"magnet", "magnets"}},
    {FREEZE_TIME, "freezeTime", {"freeze", "freezetime", "freezetimes"}},
    {UNDO, "undo", {"undo", "undos", "undoes"}},
    {EXTRA_TIME, "extraTime", {"extratime", "time"}},
    {SUPER_LIGHTNING, "superLightning", {"superlightning", "lightning", "lightningstorm"}},
    {UNLIMITED_EXTRA_TIME, "unlimitedExtraTime", {"unlimitedextratime"}},
    {UNLIMITED_SUPER_LIGHTNING, "unlimitedSuperLightning", {"unlimitedsuperlightning"}},
    {WILD_CARD_R1, "wildCardR1", {"wildcardr1", "wildcard1"}},
    {WILD_CARD_R2, "wildCardR2", {"wildcardr2", "wildcard2"}},
    {WILD_CARD_R3, "wildCardR3", {"wildcardr3", "wildcard3"}},
    {WILD_CARD_R4, "wildCardR4", {"wildcardr4", "wildcard4"}},
    {WILD_CARD_R5, "wildCardR5", {"wildcardr5", "wildcard5"}},
    {CARD_PACK_X2, "cardPackX2", {"cardpackx2"}},
    {CARD_PACK_X3, "cardPackX3", {"cardpackx3"}},
    {CARD_PACK_X4, "cardPackX4", {"cardpackx4"}},
    {CARD_PACK_X5, "cardPackX5", {"cardpackx5"}},
    {AVATAR_FRAME, "avatarFrame", {"avatarframe"}},
};

StorePayoutType PayoutType(Reward::Type type)
{
    return type == COIN ? StorePayoutType::CURRENCY : StorePayoutType::RESOURCE;
}

int ApplyFactor(int amount, float multiplier, int roundTo)
{
    const float steps = multiplier * static_cast<float>(amount) / static_cast<float>(roundTo);
    return std::max(TruncateToInt(RoundHalfEven(steps) * roundTo), roundTo);
}

} // namespace

Reward::Reward(const Json& json, bool ignoreMultiplier)
    : type(ParseType(json["type"].asString())), weight(json["weight"].asFloat()), metadata(json["metadata"].asString())
{
    const float multiplier = ignoreMultiplier ? 1 : Config::instance().GetValue("game.rewardMultiplier", 1.f);
    // Relies on `type` being set in the initialiser list, since it decides the step. Unknown text
    // leaves NONE, yet the amount still comes out as at least 1.
    amount = ApplyFactor(json["amount"].asInt(), multiplier, type == COIN ? 5 : 1);
}

Reward::Reward(const StorePayout& payout) : amount(RoundToInt(payout.quantity))
{
    const auto kind = std::ranges::find(KINDS, payout.subType, &Kind::payoutSubType);
    // An empty subtype would otherwise match LIFE, the first row without one. The payout's type
    // must agree too: "coins" as a RESOURCE stays NONE, though the amount is kept.
    if (!payout.subType.empty() && kind != std::end(KINDS) && payout.type == PayoutType(kind->type))
        type = kind->type;
}

Json Reward::Serialize() const
{
    return Json::Object({{"type", TypeName(type)}, {"amount", amount}, {"weight", weight}, {"metadata", metadata}});
}

void Reward::Replace(Type newType, int newAmount)
{
    type = newType;
    amount = newAmount;
}

Reward::Type Reward::ParseType(std::string_view text)
{
    const std::string name = Utils::NormalizedString(text);
    for (const Kind& kind : KINDS) {
        // Without the test for an empty name, blank text would match the unused slot of COIN and
        // become coins.
        if (!name.empty() && std::ranges::find(kind.names, name) != kind.names.end())
            return kind.type;
    }
    return NONE;
}

std::string Reward::TypeName(Type type)
{
    return JSONUtils::EnumToKey(type);
}

StorePayout RewardPayoutConverter::Convert(const Reward& reward)
{
    StorePayout payout{.type = PayoutType(reward.type), .quantity = static_cast<double>(reward.amount)};
    const auto kind = std::ranges::find(KINDS, reward.type, &Kind::type);
    // Depends on the order of the enum: kinds from WILD_CARD_R1 on get no subtype here, although
    // the table has one that the payout constructor accepts. A new kind's position therefore
    // decides whether its subtype is written.
    if (kind != std::end(KINDS) && reward.type < WILD_CARD_R1)
        payout.subType = kind->payoutSubType;
    return payout;
}

} // namespace rummage
