// The season pass: scheduled seasons of 31 tiers, climbed with the tokens of won levels and of season missions. Each
// tier holds a free reward and a premium one, the premium pass is bought once a season, and beyond the last tier its
// owners earn secret chests. At a season's end what was not claimed comes in one overlay, and a player without the
// pass may still buy its premium rewards for a while.
#pragma once

#include "backend/EventCheck.h"
#include "backend/TimedFeatureManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/Enum.h"
#include "features/passes/common/PassProgress.h"
#include "features/passes/season/SeasonPassProperties.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Level;
class ProfileSeasonPass;
struct StoreProduct;

/// The numbers are compared directly by other modules.
NAMED_ENUM(SeasonPassStatus, LOCKED = 0, ACTIVE = 1, SECRET_BONUS = 2, OVER = 3, OFFLINE = 4);

class SeasonPassManager : public TimedFeatureManager<SeasonPassStatus>,
                          public Singleton<SeasonPassManager>,
                          public PassProgress {
public:
    static constexpr int TIERS_AMOUNT = 31;
    /// Coins that a team mate takes from a season-pass gift in team chat.
    static constexpr int TEAM_COINS = 5;
    static constexpr std::string_view REWARD_NAME = "seasonPass";
    static constexpr std::string_view DETAILS_PATH = "JSON/SeasonPass/SeasonPassDetails.json";
    /// A season cannot be entered in its last hours.
    static constexpr int HOURS_TO_NOT_ENTER_THE_EVENT = 6;
    /// The index of the secret bonus bar among fill steps.
    static constexpr int SECRET_BONUS_TIER = TIERS_AMOUNT;
    /// Milliseconds between two draws of the season missions.
    static constexpr int64_t DURATION_TIME_FOR_MISSIONS = 86'400'000;

    /// One segment of a progress-bar animation; fills run from 0 to 1.
    struct ProgressFillStep {
        int tierIndex = 0;
        float startFill = 0;
        float endFill = 0;
        bool operator==(const ProgressFillStep&) const = default;
    };

    /// The premium pass was bought for the running season.
    static inline Event<> OnAcquire;

    SeasonPassManager();
    ~SeasonPassManager() override;

    void Init() override;
    const SeasonPassProperties& properties() const { return m_properties; }

    // Status and schedule

    /// Unlocked with a season running: ACTIVE or SECRET_BONUS.
    static bool IsPassActiveByStatus(Status status)
    {
        return status == Status::ACTIVE || status == Status::SECRET_BONUS;
    }
    bool isPassActive() const { return IsPassActiveByStatus(status()); }
    bool IsSecretBonusActive() const { return status() == Status::SECRET_BONUS; }
    TimeSpan timeRemaining() const override;
    TimeSpan LastChanceTimeRemaining() const;
    /// The clock is known and the season's end has passed.
    bool IsPassFinishedByTimer() const;
    bool IsPassEndRewardFlowActive() const;
    bool ShouldShowButtonByTimer() const;
    /// "SeasonPass/SeasonPass01/" for the first skin.
    std::string GetCurrentEventSkinsPath() const;
    /// Hours that the last chance lasts after a season's end.
    int LastChanceHours() const;

    // Tokens and tiers

    /// Tokens of a won level while a season runs; 0 otherwise.
    int LevelCompletionTokens() const;
    /// Grants tokens while a season runs, and saves; ignored otherwise.
    void AddTokens(int amount);
    /// Tokens granted since the game screen last asked.
    int GetAndResetCollectedNowTokens();
    int CurrentTierIndex() const override;
    int GetCompletedTierCount() const;
    int TotalTokensInPass() const;
    bool IsRegularTiersCompleted() const;
    bool IsAnyStepAvailable() const { return !IsRegularTiersCompleted(); }
    int GetTokensAtTierStart(int tierIndex) const;
    int GetTierIndexForTokens(int tokens) const;
    /// The cost of a tier, its index clamped to the list.
    int GetTokensForTier(int tierIndex) const;
    int TokensReceivedInCurrentTier() const;
    /// 0 to 1.
    float ProgressInCurrentTier() const;
    /// The segments from the progress last shown to the tokens now received.
    std::vector<ProgressFillStep> GetProgressFillSteps() const;
    void UpdateLastProgressShown();

    // Secret bonus: chests beyond the last tier

    int SecretBonusTokens() const { return m_properties.secretBonusTokens(); }
    int GetCompletedSecretBonusesCount() const;
    int GetUnclaimedSecretBonusesCount() const;
    bool CanClaimCurrentSecretBonus() const;
    int GetSecretBonusTokensInCurrentStep() const;
    float GetSecretBonusProgressInCurrentStep() const;
    /// One roll of the chest's table.
    std::vector<Reward> GetSecretBonusRewards() const;
    /// A roll of the chest's table with every amount times the unclaimed chests, which `unclaimedCount` receives.
    std::vector<Reward> GetScaledSecretBonusRewards(int& unclaimedCount) const;
    /// Counts `count` chests claimed and grants `rewards` in the same save, as "SecretBonus{n}" of the chest being
    /// earned.
    void ClaimSecretBonuses(int count, const std::vector<Reward>& rewards);

    // Rewards and the premium pass

    bool HasPremiumPass() const;
    /// Enabled, unlocked and owned: the local player's name shows golden.
    bool IsPremiumPassActive() const;
    bool hasRewardsPending() const override;
    bool HasFreeRewardsPending() const;
    bool HasPremiumRewardsPending() const;
    /// The drawn rewards of a tier, if any.
    const std::optional<Reward>& FreeReward(int tier) const;
    const std::optional<Reward>& PremiumReward(int tier) const;
    bool IsFreeClaimed(int tier) const;
    bool IsPremiumClaimed(int tier) const;
    /// Grants a completed tier's free reward once, marking it in the same save; false when there is nothing to claim.
    bool ClaimFree(int tier);
    /// As ClaimFree, for the premium reward of an owner.
    bool ClaimPremium(int tier);
    /// Marks the first tier's premium side, the pass's own perks, as taken by an owner; saved with the next save.
    void MarkPerksClaimed();
    /// The rewards of completed tiers not claimed yet, merged by type.
    std::vector<Reward> GetUnclaimedRewards() const;
    bool ShouldShowRewardedOverleyOnFinish() const;
    /// Grants the end-of-season rewards and marks them claimed, in one save.
    void ClaimEndOfSeasonRewards();
    std::string GetProductId() const;
    bool IsSeasonPassProduct(std::string_view productId) const;
    /// The context that a purchase of the product carries; it tells the last chance from the pass.
    Json AsEngineAnalytics(bool isLastChance) const;
    /// Lives on top of the recharge cap while the premium pass is owned.
    int AdditionalLivesCapacity() const;

    // The home panel's chain

    bool IsGoingToMoveToScreen() const;
    bool isGoingToShowPopup() const override { return IsGoingToMoveToScreen(); }
    /// As IsGoingToMoveToScreen; the missions' progress then counts as shown.
    bool HandleMoveToScreen();
    bool IsGoingToShowStartPopup() const;
    bool HandleSeasonStartPopup();
    bool IsLastChanceActive() const;
    /// What the last chance sells.
    const std::vector<Reward>& lastChanceRewards() const;
    bool HandleLastChanceStartedPopup();
    void ResetLastChance();
    bool IsPlayerCanWatchTutorialTooltips() const;
    void SetTutorialShown();

    // Team-chat gifts and the server

    /// Tells the server that the account owns the pass, which posts the mates' gift the first time: the marking waits
    /// in the caller's save until the server takes it.
    void UpdateSeasonPass();
    /// With the app-open reply's flag: re-sends the ownership that the server has lost.
    void RefreshSeasonPass(bool serverKnows);
    /// Records a team mate's gift as claimed and tells the server: the claim waits in the caller's save until the
    /// server takes it. False, and nothing is claimed, while a claim of that gift waits.
    bool UpdateSeasonPassClaim(int requestId);
    bool IsClaimedChatGift(int requestId) const;
    void ClearChatGifts();

    /// The end of a season: clears it, keeping the last chance, the gifts and the count of seasons.
    void CleanupExpiredPassData();
    /// Clears everything, the last chance and the count of seasons too.
    void ResetSeasonPass();

    /// After a purchase of its product, and as a gift (false): the premium pass, or the last chance's rewards, which
    /// the store has paid.
    void OnPurchaseSeasonPass(bool isLastChance);

protected:
    bool isRefreshDue() const override;
    /// The level alone unlocks it, with or without a home button to show that.
    bool isReadyToUnlock() const override { return isUnlocked(); }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;
    void Update() override;

private:
    static ProfileSeasonPass& entry();
    void CheckEvent();
    bool IsReadyToRestart() const;
    void EndPass();
    void StartNewPass();
    void SetPassRewards();
    void TryToStartLastChance();
    void OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context);
    void OnLevelVictory(Level&);
    bool isCompleted() const override { return IsRegularTiersCompleted(); }
    void SendChallenge(std::string_view action) const override;
    std::vector<Reward> UnclaimedPremium(int fromTier, int toTier) const;
    void MarkEndOfSeasonClaimed();

    SeasonPassProperties m_properties;
    bool m_passEndFlowStarted = false;
    bool m_shouldShowLastChanceStartedPopup = false;
    EventCheck m_eventCheck;
    int m_tokensCollectedNow = 0;
};

} // namespace rummage
