// A player who comes back after days away gets a gift chosen by how many, a few easier levels and a rest from
// adverts. The days are whole days of the server's time since the last save of an earlier run that knew that time.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Singleton.h"

#include <string>
#include <vector>

namespace rummage {

/// One band of days away, both ends included, and the reward table of its gift.
struct WelcomeBackRewardProperties {
    int minDays = 0;
    int maxDays = 0;
    std::string rewardID;
};

class WelcomeBackManager : public FeatureManagerBase, public Singleton<WelcomeBackManager> {
public:
    static constexpr std::string_view PATH = "JSON/WelcomeBackRewards.json";

    void Init() override;
    Json GetLevelStartedAnalyticsParams(const Level& level) const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

    /// Whole days away; none until the server's time is known, or without an earlier save that knew it.
    std::optional<int> inactiveDays() const;
    /// The gift's conditions hold and a band matches. Changes nothing.
    bool IsGoingToShowPopup() const;
    /// Decides the gift once a run, once the days are known; true when there is one, in `currentRewardID`.
    bool Handle();
    const std::string& currentRewardID() const { return m_currentRewardID; }
    const std::vector<WelcomeBackRewardProperties>& properties() const { return m_properties; }
    /// The end of the last session, as the server's clock knew it (UTC).
    DateTime cheatPreviousSessionEnd() const;
    /// Stores that end, measures the days away from it again, and makes the gift due again in this run.
    void setCheatPreviousSessionEnd(DateTime end);

    bool IsEaseUnlocked() const;
    /// The saved level lies within the levels eased since the last qualifying return.
    bool IsLevelEaseActive() const;
    /// 1 for the first eased level; 0 while none is.
    int GetEaseLevelNum() const;
    /// A factor of the items that an eased level puts on its board; 1 when it is not eased.
    float GetEaseItemsMultiplier() const;

private:
    void CalculateDates();
    void TryStartEaseLevels();
    void TryGiveAdsCooldown() const;
    const WelcomeBackRewardProperties* FindBand() const;
    Json EaseParameters(const Level& level) const;

    std::vector<WelcomeBackRewardProperties> m_properties;
    std::optional<int> m_verifiedInactiveDays;
    bool m_rewardsHandled = false;
    std::string m_currentRewardID;
    bool m_hasRecoveredFromOffline = false;
};

} // namespace rummage
