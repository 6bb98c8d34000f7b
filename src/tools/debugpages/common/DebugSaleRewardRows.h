// The eleven rewards that a segmented sale's editor sets, from one table: how each is written in a sale's JSON, the
// label of its row, and the card it stands in.
#pragma once

#include "profile/records/Reward.h"

#include <array>

namespace rummage {

class Json;
class Object;

namespace DebugSaleRewardRows {

struct Row {
    Reward::Type type;
    /// As a sale's "rewards" write it.
    const char* typeText;
    const char* label;
    /// Rows of one card share it; a spacer parts two cards.
    int card;
};

inline constexpr size_t COUNT = 11;
/// The amounts, in the order of ROWS: a count, or minutes for the unlimited kinds.
using Amounts = std::array<int, COUNT>;

inline constexpr std::array<Row, COUNT> ROWS{{
    {Reward::Type::COIN, "coins", "Coins", 0},
    {Reward::Type::SHUFFLE, "shuffle", "Shuffle", 1},
    {Reward::Type::SUPER_LIGHTNING, "superlightning", "Super Lighting", 1},
    {Reward::Type::EXTRA_TIME, "extratime", "Extra Time", 1},
    {Reward::Type::UNDO, "undo", "Undo", 1},
    {Reward::Type::MAGNET, "magnet", "Magnet", 1},
    {Reward::Type::FREEZE_TIME, "freezetime", "Freeze Time", 1},
    {Reward::Type::DOUBLE_WEEKLY, "doubleWeekly", "Double Weekly", 2},
    {Reward::Type::UNLIMITED_LIFE, "unlimitedLives", "Unlimited Lives", 3},
    {Reward::Type::UNLIMITED_EXTRA_TIME, "unlimitedextratime", "Unlimited Extra Time", 3},
    {Reward::Type::UNLIMITED_SUPER_LIGHTNING, "unlimitedsuperlightning", "Unlimited Super Lightning", 3},
}};

/// The amounts of a sale's rewards as written; a later reward of a kind overrides an earlier one, and kinds that
/// the table lacks are dropped.
Amounts Parse(const Json& rewards);
/// {"type", "amount"} for each amount above 0, in table order.
Json Serialize(const Amounts& amounts);
/// One value row for each amount, in cards parted by spacers, each row writing its amount.
void CreateRows(Object& parent, Amounts& amounts);

} // namespace DebugSaleRewardRows

} // namespace rummage
