// What the products of the store's points programme have granted, kept in memory until the home screen has shown it.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Singleton.h"
#include "profile/records/Reward.h"
#include "profile/records/StorePayout.h"

#include <vector>

namespace rummage {

class PlayPointsManager : public ManagerBase, public Singleton<PlayPointsManager> {
public:
    void Init() override { m_initialized = true; }

    const std::vector<Reward>& rewardsList() const { return m_rewardsList; }
    bool isThereAnyItemsInRewardsList() const { return !m_rewardsList.empty(); }
    void ClearRewardsList() { m_rewardsList.clear(); }

    void AddToRewardsList(const std::vector<StorePayout>& payouts)
    {
        for (const StorePayout& payout : payouts) {
            if (const Reward reward(payout); reward.type != Reward::Type::NONE)
                m_rewardsList.push_back(reward);
        }
    }

private:
    std::vector<Reward> m_rewardsList;
};

} // namespace rummage
