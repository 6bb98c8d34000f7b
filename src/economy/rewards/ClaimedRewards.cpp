/*
 * Adds up a list of rewards once, in the constructor, and turns the sums into analytics data. Each
 * reward is first swapped for its alternative by RewardManager, so the sums follow what is
 * available at that moment and do not change later. Parameters and Items walk one shared table of
 * kinds, which fixes their names and order; AsEngineAnalytics only wraps what Items gives.
 */
#include "economy/rewards/ClaimedRewards.h"

#include "base/Clock.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"

namespace rummage {
namespace {

using enum Reward::Type;

struct ReportedKind {
    Reward::Type type;
    const char* parameter;
    const char* item;
};

// A kind without a row, such as AVATAR_FRAME, still counts in TotalOf but appears in neither
// Parameters nor Items.
constexpr ReportedKind REPORTED_KINDS[] = {
    {COIN, "coinsReceived", "coins"},
    {SHUFFLE, "shufflesReceived", "shuffle"},
    {UNDO, "undoReceived", "undo"},
    {MAGNET, "magnetsReceived", "magnet"},
    {FREEZE_TIME, "freezeTimeReceived", "freezeTime"},
    {SUPER_LIGHTNING, "superlightningReceived", "superLightning"},
    {EXTRA_TIME, "extraTimeReceived", "extraTime"},
    {LIFE, "livesReceived", "lives"},
    {REFILL_LIFE, "refillLivesReceived", "refillLives"},
    {UNLIMITED_LIFE, "unlimitedLivesReceived", "unlimitedLives"},
    {UNLIMITED_EXTRA_TIME, "unlimitedExtraTimeReceived", "unlimitedExtraTime"},
    {UNLIMITED_SUPER_LIGHTNING, "unlimitedSuperLightningReceived", "unlimitedSuperLightning"},
    {DOUBLE_WEEKLY, "doubleSeasonal", "doubleWeekly"},
    {CARD_PACK_X2, "cardPack2Received", "cardPack2"},
    {CARD_PACK_X3, "cardPack3Received", "cardPack3"},
    {CARD_PACK_X4, "cardPack4Received", "cardPack4"},
    {CARD_PACK_X5, "cardPack5Received", "cardPack5"},
    {WILD_CARD_R1, "wildCard1Received", "wildCard1"},
    {WILD_CARD_R2, "wildCard2Received", "wildCard2"},
    {WILD_CARD_R3, "wildCard3Received", "wildCard3"},
    {WILD_CARD_R4, "wildCard4Received", "wildCard4"},
    {WILD_CARD_R5, "wildCard5Received", "wildCard5"},
};

} // namespace

ClaimedRewards::ClaimedRewards(const std::vector<Reward>& rewards)
{
    // Summed in 64 bits and then clamped, so that several huge amounts of one kind stop at the int
    // limit instead of overflowing.
    for (const Reward& reward : RewardManager::instance().GetAlternativeRewards(rewards))
        m_totals[reward.type] = ClampToInt(int64_t{TotalOf(reward.type)} + reward.amount);
}

int ClaimedRewards::TotalOf(Reward::Type type) const
{
    const auto total = m_totals.find(type);
    return total == m_totals.end() ? 0 : total->second;
}

Json ClaimedRewards::Parameters() const
{
    Json parameters;
    for (const ReportedKind& kind : REPORTED_KINDS) {
        // Kinds that were not claimed are reported as 0, so the set of keys is the same for each
        // claim.
        parameters.Set(kind.parameter, TotalOf(kind.type));
        if (kind.type == DOUBLE_WEEKLY)
            parameters.Set("isConnected", Clock::isReady());
    }
    return parameters;
}

std::vector<ClaimedRewards::Item> ClaimedRewards::Items() const
{
    std::vector<Item> items;
    for (const ReportedKind& kind : REPORTED_KINDS) {
        // Coins of 50 and 30 come out as one "currency" item of 80, named "coins".
        if (const int total = TotalOf(kind.type); total > 0)
            items.push_back({kind.type == COIN ? "currency" : "powerUp", kind.item, total});
    }
    return items;
}

Json ClaimedRewards::AsEngineAnalytics() const
{
    const auto wrap = [](const Item& item) {
        return Json::Object().Set(
            "item", Json::Object({{"itemAmount", item.amount}, {"itemName", item.name}, {"itemType", item.type}}));
    };
    return Json::Object().Set("items", Json::ArrayOf(Items(), wrap));
}

} // namespace rummage
