// A prize: a kind and an amount. Reward tables, sales, events and the store's payouts all come down to these, and the
// reward manager grants them.
#pragma once

#include "engine/values/Enum.h"

#include <string>
#include <string_view>

namespace rummage {

class Json;
struct StorePayout;

struct Reward {
    NESTED_ENUM(Type, NONE, COIN, LIFE, REFILL_LIFE, UNLIMITED_LIFE, DOUBLE_WEEKLY, SHUFFLE, MAGNET, FREEZE_TIME, UNDO,
        EXTRA_TIME, SUPER_LIGHTNING, UNLIMITED_EXTRA_TIME, UNLIMITED_SUPER_LIGHTNING, WILD_CARD_R1, WILD_CARD_R2,
        WILD_CARD_R3, WILD_CARD_R4, WILD_CARD_R5, CARD_PACK_X2, CARD_PACK_X3, CARD_PACK_X4, CARD_PACK_X5, AVATAR_FRAME);

    Type type = Type::NONE;
    int amount = 0;       ///< Minutes for the unlimited kinds and DOUBLE_WEEKLY; otherwise a count.
    float weight = 0;     ///< Its chance within a slot of a reward table.
    std::string metadata; ///< The frame's id, for AVATAR_FRAME.

    Reward() = default;
    Reward(Type type, int amount, float weight = 0) : type(type), amount(amount), weight(weight) { }
    /// Scales the amount by "game.rewardMultiplier" unless told not to. Coins come out as a multiple of 5 and at
    /// least 5, any other amount as at least 1.
    explicit Reward(const Json& json, bool ignoreMultiplier = false);
    /// NONE for a payout that no reward stands for.
    explicit Reward(const StorePayout& payout);

    Json Serialize() const;

    /// Keeps the weight and the metadata.
    void Replace(Type newType, int newAmount);

    /// Takes plurals, nicknames and any spelling of a kind's name; NONE for any other text.
    static Type ParseType(std::string_view text);
    /// The name that Serialize writes.
    static std::string TypeName(Type type);

    /// The album's wild cards and card packs.
    static bool IsCollectiblesReward(Type type) { return type >= Type::WILD_CARD_R1 && type <= Type::CARD_PACK_X5; }
    /// Whether a feature grants it, through its EconomyHooks::rewardHandlers.
    static bool IsFeatureReward(Type type) { return type == Type::DOUBLE_WEEKLY || IsCollectiblesReward(type); }
    bool IsCollectiblesReward() const { return IsCollectiblesReward(type); }

    bool operator==(const Reward&) const = default;
};

namespace RewardPayoutConverter {

/// Lives, cards and frames give a payout without a subtype, which grants nothing.
StorePayout Convert(const Reward& reward);

} // namespace RewardPayoutConverter

} // namespace rummage
