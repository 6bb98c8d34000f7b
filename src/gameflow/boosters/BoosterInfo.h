// The six boosters as the player meets them: where each is counted, when it unlocks, what it costs and how it looks.
#pragma once

#include "level/boosters/Boost.h"
#include "profile/records/Reward.h"

#include <span>
#include <string>
#include <string_view>

namespace rummage {

class Balance;
struct PreGameBoost;

struct BoosterInfo {
    /// Its name in the configuration, in analytics and in the show parameter "boost": "freezeTime".
    std::string_view key;
    /// Its part of the names of objects, strings and pictures: "FreezeTime".
    std::string_view name;
    Reward::Type rewardType;
    /// The configuration key of a new player's stock.
    std::string_view initialAmountKey;
    /// The setting whose number its description quotes, if it does.
    std::string_view quotedSetting{};

    /// Of two that unlock at one level, the earlier is introduced.
    static std::span<const BoosterInfo> all();
    /// Null for an unknown key.
    static const BoosterInfo* Find(std::string_view key);
    static const BoosterInfo& Of(BoostType type);

    /// The player's record of it; null for a booster of the bar.
    PreGameBoost* preGameBoost() const;
    Balance& balance() const;

    /// The configuration key of one of its settings, such as "price".
    std::string KeyOf(std::string_view setting) const;
    /// Counted from 1.
    int unlockLevel() const;
    bool isUnlocked() const;
    int initialAmount() const;

    std::string picture() const;
    std::string title() const;
    std::string description() const;
};

} // namespace rummage
