// The rewards that wait to fly to their places on the main screen, whose counters hold still until they land.
// It also gives unlimited periods back the seconds that were spent watching.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"

#include <map>
#include <optional>
#include <vector>

namespace rummage {

class FeedbackManager : public ManagerBase, public Singleton<FeedbackManager> {
public:
    /// A longer wait is not given back.
    static constexpr int REFILL_UNLIMITED_SAFETY_LIMIT_SEC = 60;

    static inline Event<> OnLoaded;

    void Init() override;

    bool isThereAnyItemsInFeedbackList() const { return !m_feedbackList.empty(); }
    bool isThereAnyCoinsInFeedbackList() const;
    bool isThereAnyLivesTypeInFeedbackList() const;

    // Each takes its whole group off the list.
    std::optional<Reward> getCoinsTypeInFeedbackList();
    std::optional<Reward> getLivesTypeInFeedbackList();
    std::vector<Reward> getBoosterTypesInFeedbackList();

    /// Grants nothing. Rewards of one kind add up; cards and packs are left out.
    void AddToFeedbackList(const Reward& reward);
    void AddToFeedbackList(const std::vector<Reward>& rewards);
    /// For what was granted without the reward manager: notes the time too.
    void AddPurchasedItem(const Reward& reward);
    /// Empties the list and lets the counters follow the profile again.
    void ClearFeedbackList();

    /// Notes that these kinds were claimed just now.
    void AddToClaimedRewards(const std::vector<Reward>& rewards);
    void ClearCachedClaimedRewards() { m_cachedClaimedRewards.clear(); }
    /// Extends each running unlimited period by the time since its claim, once.
    void TryGiveMissingUnlimitedTime();

private:
    void GiveMissingTime(Reward::Type type, DateTime& endTime) const;

    std::map<Reward::Type, DateTime> m_cachedClaimedRewards;
    std::vector<Reward> m_feedbackList;
};

} // namespace rummage
