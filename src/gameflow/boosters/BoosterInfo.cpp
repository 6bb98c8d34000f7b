/*
 * Describes the boosters in one constant table and derives the rest from a row: the player's
 * balance, the configuration keys, the unlock level and the names of texts and pictures. Find and
 * Of hand out addresses inside that table, which stay valid for the whole run and also serve as
 * map keys. Balances and settings are looked up on every call; only the type lookup and the unlock
 * keys are kept.
 */
#include "gameflow/boosters/BoosterInfo.h"

#include "app/strings/StringManager.h"
#include "backend/FeatureManagerBase.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace rummage {
namespace {

using enum Reward::Type;

// The key of a bar booster must equal the name JSONUtils gives its BoostType, or Of has no row to
// return.
constexpr BoosterInfo BOOSTERS[] = {
    {"magnet", "Magnet", MAGNET, "profile.initialMagnets"},
    {"undo", "Undo", UNDO, "profile.initialUndo"},
    {"shuffle", "Shuffle", SHUFFLE, "profile.initialShuffles"},
    {"freezeTime", "FreezeTime", FREEZE_TIME, "profile.initialFreezeTime", "duration"},
    {"superLightning", "SuperLightning", SUPER_LIGHTNING, "profile.initialSuperLightning", "itemsToRemove"},
    {"extraTime", "ExtraTime", EXTRA_TIME, "profile.initialExtraTime", "timeAdded"},
};

} // namespace

std::span<const BoosterInfo> BoosterInfo::all()
{
    return BOOSTERS;
}

const BoosterInfo* BoosterInfo::Find(std::string_view key)
{
    // Searching an array yields a plain pointer, so a hit can be returned as it is and a miss
    // equals the end.
    const auto found = std::ranges::find(BOOSTERS, key, &BoosterInfo::key);
    return found == std::end(BOOSTERS) ? nullptr : found;
}

const BoosterInfo& BoosterInfo::Of(BoostType type)
{
    // The bar asks for its boosters every frame, so the names are matched once.
    static const auto byType = [] {
        std::map<BoostType, const BoosterInfo*> found;
        // Each BoostType needs a matching row: Find stores null for one without, and the
        // dereference below relies on there being none.
        for (BoostType each : EnumValues<BoostType>())
            found[each] = Find(JSONUtils::EnumToKey(each));
        return found;
    }();
    return *byType.at(type);
}

PreGameBoost* BoosterInfo::preGameBoost() const
{
    ProfilePlayer& player = Profile::instance().player();
    return rewardType == EXTRA_TIME     ? &player.extraTime
        : rewardType == SUPER_LIGHTNING ? &player.superLightning
                                        : nullptr;
}

Balance& BoosterInfo::balance() const
{
    ProfilePlayer& player = Profile::instance().player();
    switch (rewardType) {
    case MAGNET: return player.magnets;
    case UNDO: return player.undo;
    case SHUFFLE: return player.shuffles;
    case FREEZE_TIME: return player.freezeTime;
    // Only extra time and super lightning may get here, as preGameBoost is null for other types. A
    // new booster needs a case here or a branch there.
    default: return preGameBoost()->count;
    }
}

std::string BoosterInfo::KeyOf(std::string_view setting) const
{
    // The kind of booster picks the section: "duration" of freezeTime gives
    // "game.boosts.freezeTime.duration", and "timeAdded" of extraTime gives
    // "game.preGameBoosts.extraTime.timeAdded".
    const bool isPreGame = rewardType == EXTRA_TIME || rewardType == SUPER_LIGHTNING;
    return fmt::format("game.{}.{}.{}", isPreGame ? "preGameBoosts" : "boosts", key, setting);
}

int BoosterInfo::unlockLevel() const
{
    // The bar asks every frame whether its boosters are unlocked, so the keys are made once.
    static const auto keys = [] {
        std::map<const BoosterInfo*, std::string> made;
        for (const BoosterInfo& booster : BOOSTERS)
            made[&booster] = booster.KeyOf("unlockLevel");
        return made;
    }();
    // The map is keyed by address, so a copy of a row is not found and has its key built afresh. A
    // missing setting counts as level 0.
    const auto known = keys.find(this);
    return Config::instance().GetValue(known != keys.end() ? known->second : KeyOf("unlockLevel"), 0);
}

bool BoosterInfo::isUnlocked() const
{
    return FeatureManagerBase::HasReachedLevel(unlockLevel());
}

int BoosterInfo::initialAmount() const
{
    return Config::instance().GetValue(initialAmountKey, 0);
}

std::string BoosterInfo::picture() const
{
    return Format("Rewards/Booster{0}Icon", name);
}

std::string BoosterInfo::title() const
{
    // The kind of booster picks the popup whose text is used: "notEnoughBoostersPopupMagnet", but
    // "preGameBoostersBuyPopupExtraTime".
    return StringManager::GetString(
        Format("{0}{1}", preGameBoost() ? "preGameBoostersBuyPopup" : "notEnoughBoostersPopup", name));
}

std::string BoosterInfo::description() const
{
    // A booster that quotes no setting passes 0 to its text. Freeze time passes its duration to
    // "boosterUnlockedPopupFreezeTimeBody".
    const float number = quotedSetting.empty() ? 0 : Config::instance().GetValue(KeyOf(quotedSetting), 0.f);
    return StringManager::FormatString(Format("boosterUnlockedPopup{0}Body", name), TruncateToInt(number));
}

} // namespace rummage
