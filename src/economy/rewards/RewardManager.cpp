/*
 * Keeps weighted reward tables by id, rolls them, and books rewards into the profile. Init loads
 * the bundled tables, rolls a fixed alternative for the kinds that need one, then lets the remote
 * parameter replace tables. A claim goes through ClaimRewards, which totals the list and passes
 * each reward to Grant inside SaveAsOne; only then come the analytics event, if wanted, and
 * OnRewardReceived. Features plug in through EconomyHooks::rewardHandlers: a handler decides
 * whether its kinds are available and grants them, and GetAlternativeReward steps in for kinds
 * that are not available.
 */
#include "economy/rewards/RewardManager.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/loggers/CommonParameters.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "economy/EconomyHooks.h"
#include "economy/lives/LivesManager.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/economy/ProfileLives.h"
#include "segmentation/RemoteConfigManager.h"
#include "segmentation/RemoteParameters.h"
#include "segmentation/SkillModel.h"

#include <algorithm>

namespace rummage {
namespace {

using enum Reward::Type;

constexpr std::pair<Reward::Type, std::string_view> ALTERNATIVE_TABLES[] = {
    {CARD_PACK_X2, "alternativeRewardsForCardPackX2"},
    {CARD_PACK_X3, "alternativeRewardsForCardPackX3"},
    {CARD_PACK_X4, "alternativeRewardsForCardPackX4"},
    {CARD_PACK_X5, "alternativeRewardsForCardPackX5"},
    {WILD_CARD_R1, "alternativeRewardsForWildCardR1"},
    {WILD_CARD_R2, "alternativeRewardsForWildCardR2"},
    {WILD_CARD_R3, "alternativeRewardsForWildCardR3"},
    {WILD_CARD_R4, "alternativeRewardsForWildCardR4"},
    {WILD_CARD_R5, "alternativeRewardsForWildCardR5"},
};

int FreeVoucherPlaces()
{
    return LivesManager::MAX_VOUCHERS - Count(Profile::instance().lives().vouchers);
}

/// The count that a kind adds to; null for the kinds that are no plain count.
Balance* BalanceOf(Reward::Type type)
{
    ProfilePlayer& player = Profile::instance().player();
    const std::pair<Reward::Type, Balance*> balances[] = {
        {COIN, &player.coins},
        {SHUFFLE, &player.shuffles},
        {MAGNET, &player.magnets},
        {FREEZE_TIME, &player.freezeTime},
        {UNDO, &player.undo},
        {EXTRA_TIME, &player.extraTime.count},
        {SUPER_LIGHTNING, &player.superLightning.count},
    };
    for (const auto& [kind, balance] : balances) {
        if (kind == type)
            return balance;
    }
    return nullptr;
}

// Time still running is extended rather than restarted: 20 minutes left plus 30 give 50, while a
// period that has ended gives 30 from now.
void ExtendUnlimited(PreGameBoost& boost, int minutes)
{
    boost.unlimitedEndTime = std::max(boost.unlimitedEndTime, Clock::now()).AddMinutes(minutes);
}

} // namespace

const RewardHandler* RewardManager::FindHandler(Reward::Type type)
{
    if (!Reward::IsFeatureReward(type))
        return nullptr;
    for (const auto& feature : EconomyHooks::rewardHandlers) {
        if (std::ranges::find(feature.value.kinds, type) != feature.value.kinds.end())
            return &feature.value;
    }
    return nullptr;
}

// A feature kind that no handler lists is unavailable; kinds that belong to no feature are always
// available.
bool RewardManager::IsAvailable(Reward::Type type)
{
    const RewardHandler* handler = FindHandler(type);
    return handler ? handler->isAvailable() : !Reward::IsFeatureReward(type);
}

void RewardManager::Init()
{
    // A bad bundled table is only logged; the tables stored before it stay in use.
    try {
        Load(JSONUtils::LoadResource(PATH));
    } catch (const JsonError& error) {
        Log::Error("[RewardManager] {}", error.what());
    }
    // There is no factor, so the amount carries over: 60 stays 60.
    m_rewardToReplace[DOUBLE_WEEKLY] = {UNLIMITED_SUPER_LIGHTNING, std::nullopt};
    // Rolled once, before the remote consumer is added, so an alternative stays the same until
    // Init runs again, whatever tables the remote parameter replaces.
    for (const auto& [type, table] : ALTERNATIVE_TABLES)
        m_rewardToReplace[type] = RollAlternative(table);
    m_initialized = true;
    OnLoaded.Raise();
    RemoteConfigManager::AddConsumer("rewards",
        {this, [this](const RemoteParameters& parameters) { LoadRemote(parameters.Text("rewards").value_or("")); }});
}

void RewardManager::Load(const Json& tables)
{
    for (const auto& [id, slots] : tables.members()) {
        if (!slots.isArray() || !std::ranges::all_of(slots.items(), &Json::isArray))
            throw JsonError(fmt::format("the table \"{}\" is no list of slots", id));
        // Built aside and stored only when complete, so a throw while converting a slot leaves the
        // earlier table of that id in place.
        Table table;
        for (const Json& slot : slots.items())
            table.emplace_back(slot.items().begin(), slot.items().end());
        m_rewards[id] = std::move(table);
    }
}

void RewardManager::LoadRemote(std::string_view text)
{
    try {
        if (!text.empty())
            Load(Json::Parse(text));
    } catch (const JsonError& error) {
        Log::Warning("[RewardManager] Remote rewards: {}", error.what());
    }
}

std::vector<Reward> RewardManager::GetRewards(std::string_view id, bool checkAlternative) const
{
    std::vector<Reward> rewards;
    const auto table = m_rewards.find(id);
    if (id.empty() || table == m_rewards.end())
        return rewards;
    for (const std::vector<Reward>& slot : table->second) {
        Reward pick = Utils::GetRandomElementByWeight(slot, &Reward::weight);
        if (checkAlternative)
            pick = GetAlternativeReward(pick);
        // Cut after the swap, so lives that stand in for another kind are limited too: 3 lives
        // with one free place become 1, and with none the pick is dropped below.
        if (pick.type == LIFE)
            pick.amount = std::min(pick.amount, FreeVoucherPlaces());
        if (pick.type != NONE && pick.amount > 0)
            rewards.push_back(std::move(pick));
    }
    return rewards;
}

Reward RewardManager::GetAlternativeReward(const Reward& reward) const
{
    const auto alternative = m_rewardToReplace.find(reward.type);
    if (alternative == m_rewardToReplace.end() || IsAvailable(reward.type))
        return reward;
    // The factor counts for each unit: two packs whose alternative is 50 coins become 100 coins.
    // The weight is kept, the metadata is not.
    const auto& [type, factor] = alternative->second;
    return {type, ClampToInt(int64_t{reward.amount} * factor.value_or(1)), reward.weight};
}

std::vector<Reward> RewardManager::GetAlternativeRewards(const std::vector<Reward>& rewards) const
{
    std::vector<Reward> alternatives;
    for (const Reward& reward : rewards)
        alternatives.push_back(GetAlternativeReward(reward));
    return alternatives;
}

void RewardManager::Claim(std::string_view id, const std::string& transactionName, const Json& extraParams)
{
    Claim(GetRewards(id), transactionName, extraParams);
}

void RewardManager::Claim(
    const std::vector<Reward>& rewards, const std::string& transactionName, const Json& extraParams)
{
    if (rewards.empty())
        return;
    Profile& profile = Profile::instance();
    // The grant comes before the rest, so the balance read below and the listeners of
    // OnRewardReceived already see the profile with the rewards in it.
    Json parameters = ClaimRewards(rewards).Parameters();
    parameters.Set("rewardSource", transactionName)
        .Set("toggle", EnumName(profile.player().itemVersionOverrideVal()))
        .SetAll(extraParams)
        .Set("isLockedSkill", !SkillModel::shouldSetSkillSegmentLockAfterPurchaseMechnism())
        .Set("lockedLevels", profile.segmentation().totalLevelsAmountSinceLastPurchase)
        .Set("currencyBalance", CurrencyBalance())
        .Set("isLoop", EconomyHooks::isLevelInLoop());
    AnalyticsManager::ReportEvent("rewardReceived", parameters);
    OnRewardReceived.Raise(transactionName, rewards);
}

void RewardManager::ClaimWithoutEvent(const std::vector<Reward>& rewards, const std::string& transactionName)
{
    if (rewards.empty())
        return;
    ClaimRewards(rewards);
    OnRewardReceived.Raise(transactionName, rewards);
}

ClaimedRewards RewardManager::ClaimRewards(const std::vector<Reward>& rewards)
{
    // Totalled before granting, so that a grant which changes what is available cannot alter the
    // report.
    const ClaimedRewards totals(rewards);
    SaveAsOne([&] {
        // A kind with a handler goes to it unchanged, whatever its isAvailable says; only kinds
        // without one are swapped.
        for (const Reward& reward : rewards)
            Grant(FindHandler(reward.type) ? reward : GetAlternativeReward(reward));
    });
    return totals;
}

RewardManager::RewardAlternative RewardManager::RollAlternative(std::string_view id) const
{
    // Rolled without the swap, since the map of alternatives is still being filled. Only the first
    // reward that comes out counts, and a roll with none gives NONE with factor 0.
    const std::vector<Reward> roll = GetRewards(id, false);
    return roll.empty() ? RewardAlternative{NONE, 0} : RewardAlternative{roll.front().type, roll.front().amount};
}

void RewardManager::Grant(const Reward& reward) const
{
    LivesManager& lives = LivesManager::instance();
    Profile& profile = Profile::instance();
    switch (reward.type) {
    case LIFE:
        // Room is checked again for each voucher, because GetRewards cuts each slot against the
        // same free places, and lists claimed directly are not cut before this point.
        for (int i = 0; i < reward.amount && FreeVoucherPlaces() > 0; ++i)
            lives.AddVoucher(LifeVoucher::SourceType::REWARD, "", 1);
        break;
    case REFILL_LIFE: lives.AddLivesUpToCap(reward.amount); break;
    case UNLIMITED_LIFE: lives.GiveUnlimitedLives(reward.amount); break;
    case UNLIMITED_EXTRA_TIME: ExtendUnlimited(profile.player().extraTime, reward.amount); break;
    case UNLIMITED_SUPER_LIGHTNING: ExtendUnlimited(profile.player().superLightning, reward.amount); break;
    default:
        // Plain counts are tried first, then the feature's handler; a kind with neither passes
        // without effect.
        if (Balance* balance = BalanceOf(reward.type))
            *balance += reward.amount;
        else if (const RewardHandler* handler = FindHandler(reward.type))
            handler->grant(reward);
    }
}

} // namespace rummage
