// The level pass: a weekly pass from Friday 11:00 for three days, climbed by won levels alone. Five wins complete a
// tier, nine tiers make the pass; every tier holds premium rewards and every other one free rewards. The premium
// product and its rewards follow the player's habit group, taken when the pass is scheduled. After the window a
// player who completed a tier without the premium pass may buy it for a short while and take its rewards at once.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/Enum.h"
#include "features/passes/common/PassProgress.h"
#include "profile/records/Reward.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Json;
class Level;
class ProfileLevelPass;
struct StoreProduct;

NAMED_ENUM(LevelPassStatus, LOCKED = 0, OFFLINE = 1, ACTIVE = 2, LAST_CHANCE = 3, SHOW_REWARD = 4, NON_ACTIVE = 5);

class LevelPassManager : public TimedFeatureManager<LevelPassStatus>,
                         public Singleton<LevelPassManager>,
                         public PassProgress {
public:
    /// Days that a window lasts.
    static constexpr int NUM_OF_DAYS = 3;
    /// Hour of the Friday start, universal time.
    static constexpr int START_HOUR = 11;
    static constexpr int LEVELS_PER_TIER = 5;
    static constexpr int TIERS_AMOUNT = 9;
    /// The name under which its rewards are granted.
    static constexpr std::string_view REWARD_NAME = "LevelPassEvent";
    static constexpr std::string_view CHALLENGE_NAME = "levelPass";
    static constexpr std::string_view LEVEL_PASS_PRODUCT_ID_1 = "levelPassPremium1";
    static constexpr std::string_view LEVEL_PASS_PRODUCT_ID_2 = "levelPassPremium2";
    static constexpr std::string_view LEVEL_PASS_PRODUCT_ID_3 = "levelPassPremium3";
    /// Wins in a whole pass.
    static constexpr int TotalLevelsInPass() { return LEVELS_PER_TIER * TIERS_AMOUNT; }

    /// One segment of a tier's bar to fill; fills run from 0 to 1.
    struct ProgressFillStep {
        int tierIndex = 0;
        float startFill = 0;
        float endFill = 0;
        bool operator==(const ProgressFillStep&) const = default;
    };

    LevelPassManager();

    void Init() override;

    // Progress

    bool IsLevelPassAlreadyInProgress() const;
    /// Completed tiers, 0 to 9, while unlocked; -1 otherwise.
    int CurrentTierIndex() const override;
    int GetCompletedTierCount() const;
    /// Wins counted in the tier under way.
    int LevelsOpenedInCurrentTier() const;
    bool IsPassCompleted() const;
    /// 0 to 1.
    float ProgressInCurrentTier() const;
    int GetLevelsRemainingInPass() const;
    bool HasPremiumPass() const;
    std::vector<ProgressFillStep> GetProgressFillSteps() const;
    void UpdateLastLevelProgressShown();

    // Time

    /// What is left of the window, or of the last chance; zero otherwise.
    TimeSpan timeRemaining() const override;
    bool ShouldShowButtonByTimer() const;
    bool IsLastChanceActive() const;
    /// Hours that the last chance lasts.
    int LastChanceHours() const;
    /// The start of the window to join now, or of the next: a Friday never joins the window that opened that morning.
    DateTime GetStartTime() const;
    static DateTime GetEndTime(DateTime startTime) { return startTime + TimeSpan::FromDays(NUM_OF_DAYS); }

    // Rewards

    const std::vector<Reward>& FreeRewards(int tier) const;
    const std::vector<Reward>& PremiumRewards(int tier) const;
    bool IsFreeClaimed(int tier) const;
    bool IsPremiumClaimed(int tier) const;
    /// Only even tiers carry free rewards.
    static bool HasFreeSide(int tier) { return tier % 2 == 0; }
    bool hasRewardsPending() const override;
    /// Told of each side that a claim-all has granted: its tier, whether it is the premium side, its rewards.
    using SideClaimed = std::function<void(int tier, bool isPremium, const std::vector<Reward>& rewards)>;
    /// Grants what the completed tiers hold unclaimed, each side once and reported with its tier, all marked in one
    /// save. False when there was nothing.
    bool ClaimAll(const SideClaimed& onClaimed = {});
    /// Grants a completed tier's free rewards once, marking them in the same save; false when there is nothing to
    /// claim.
    bool ClaimFree(int tier);
    /// As ClaimFree, for the premium rewards of an owner.
    bool ClaimPremium(int tier);
    std::vector<Reward> GetUnclaimedRewards() const;
    /// The premium rewards of completed tiers not claimed yet, whoever owns the pass.
    std::vector<Reward> GetLastChanceRewards() const;
    /// 1, 2 or 3.
    int GetHabitGroup() const;
    std::string GetProductIdByHabitGroup() const;
    static bool IsLevelPassProduct(std::string_view productId);
    /// The context of a purchase of its product; it tells the last chance from the pass.
    Json AsEngineAnalytics(bool isLastChance) const;

    // The home panel and the screen

    bool IsGoingToMoveToScreen() const;
    bool isGoingToShowPopup() const override { return IsGoingToMoveToScreen(); }
    bool HandleMoveToScreen();
    bool IsPlayerCanWatchTutorial() const;
    void SetTutorialShown();
    void OnPassCompletionScreenClosed();
    bool IsPassEndRewardFlowActive() const;
    bool IsNeedToShowRewardOverlay() const;
    /// Grants the end-of-pass rewards and marks them and the overlay shown, in one save.
    void ClaimEndOfPassRewards();
    bool IsGoingToShowLastChancePopup() const { return m_shouldShowLastChanceStartedPopup; }
    bool HandleLastChanceStartedPopup();
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

    // Schedule and resynchronisation

    void ScheduleNewPass();
    void CleanupExpiredPassData();
    void ResetLevelPass();
    /// After the saved level moved by other means: counts the levels passed as won. False unless ACTIVE.
    bool SyncProgressAfterIncreasingLevels();
    /// After the saved level moved by a gift: keeps the count of wins and moves the start instead.
    void RecalculateStartLevel();

    /// After a purchase of its product, and as a gift (false): the premium pass, or the last chance's rewards, which
    /// the store has paid.
    void OnPurchaseLevelPass(bool isLastChance);

protected:
    bool isRefreshDue() const override { return true; }
    bool isReadyToUnlock() const override { return isUnlocked(); }
    bool waitsWhileLocked() const override { return false; }
    void Lock() override;
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

private:
    static ProfileLevelPass& entry();
    void StartNewPass();
    void EndPass();
    void SetPassRewards();
    bool IsPassDataValid() const;
    int CalculateProgress() const;
    void OnLevelVictory(Level& level);
    void OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context);
    void MarkUnclaimedRewardsAsClaimed();
    /// Marks one side claimed and grants it in the same save.
    void ClaimSide(int tier, bool& claimed, const std::vector<Reward>& rewards);
    bool isCompleted() const override { return IsPassCompleted(); }
    void SendChallenge(std::string_view action) const override;

    bool m_canShowRewardOverlay = false;
    bool m_shouldShowLastChanceStartedPopup = false;
};

} // namespace rummage
