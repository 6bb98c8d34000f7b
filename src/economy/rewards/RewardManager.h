// Owns the reward tables and grants every reward: RewardManager::instance().Claim("starChest", "starChest").
//
// A table is a list of slots, and a roll picks one reward of each slot by weight. Any module adds tables in its share
// of JSON/Rewards.json: {"myTable": [[{"type": "coin", "amount": 50, "weight": 3}, {"type": "none", "weight": 1}]]}
#pragma once

#include "base/managers/ManagerBase.h"
#include "economy/rewards/ClaimedRewards.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/Json.h"
#include "profile/records/Reward.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct RewardHandler;

class RewardManager : public ManagerBase, public Singleton<RewardManager> {
public:
    using ClaimedRewards = rummage::ClaimedRewards;

    static constexpr std::string_view PATH = "JSON/Rewards.json";

    static inline Event<> OnLoaded;
    /// With the transaction's name and the rewards as they were handed in.
    static inline Event<const std::string&, const std::vector<Reward>&> OnRewardReceived;

    /// The feature that owns that kind; null when there is none.
    static const RewardHandler* FindHandler(Reward::Type type);
    /// False for a kind that belongs to a feature which is absent or not running.
    static bool IsAvailable(Reward::Type type);

    void Init() override;
    /// Merges an object of tables; one of the same id is replaced whole. Throws a JsonError at a malformed table.
    void Load(const Json& tables);
    /// Load, from the remote parameter "rewards". Tables up to the first fault count.
    void LoadRemote(std::string_view text);

    bool HasTable(std::string_view id) const { return m_rewards.contains(id); }
    /// One roll of a table; empty when there is no such table. Lives are cut to the room in the lives bank.
    std::vector<Reward> GetRewards(std::string_view id, bool checkAlternative = true) const;
    /// The reward itself, or what stands in for it while its kind is not available.
    Reward GetAlternativeReward(const Reward& reward) const;
    std::vector<Reward> GetAlternativeRewards(const std::vector<Reward>& rewards) const;

    /// Rolls a table and claims what comes.
    void Claim(std::string_view id, const std::string& transactionName, const Json& extraParams = {});
    /// Grants, saves, reports "rewardReceived" and raises OnRewardReceived. Nothing happens for an empty list.
    void Claim(const std::vector<Reward>& rewards, const std::string& transactionName, const Json& extraParams = {});
    /// As Claim, without the analytics event.
    void ClaimWithoutEvent(const std::vector<Reward>& rewards, const std::string& transactionName);
    /// Only grants and saves. An avatar frame is left to the avatars.
    ClaimedRewards ClaimRewards(const std::vector<Reward>& rewards);

private:
    using Table = std::vector<std::vector<Reward>>;

    struct RewardAlternative {
        Reward::Type type = Reward::Type::NONE;
        std::optional<int> amount; ///< For each unit replaced; none keeps the amount.
    };

    RewardAlternative RollAlternative(std::string_view id) const;
    void Grant(const Reward& reward) const;

    std::map<std::string, Table, std::less<>> m_rewards;
    std::map<Reward::Type, RewardAlternative> m_rewardToReplace;
};

} // namespace rummage
