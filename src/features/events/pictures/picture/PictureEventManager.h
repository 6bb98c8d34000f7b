// The picture event: items dealt onto the boards of ordinary levels, in three currencies, buy the 22 steps of a
// picture, grouped in main steps of three; every item collected also fills a chain of progress tiers that ends in a
// final chest, which may be earned more than once. A picture that names an avatar frame gives it in one more tier.
// What an ended event leaves unclaimed is kept in the save until the home screen has granted it.
#pragma once

#include "engine/core/Singleton.h"
#include "features/events/pictures/RevealEventManager.h"
#include "features/events/pictures/picture/PictureEventProperties.h"
#include "profile/records/Reward.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class ProfilePictureEvent;

class PictureEventManager : public RevealEventManager, public Singleton<PictureEventManager> {
public:
    using Status = RevealEventStatus;

    static constexpr int MAX_STEPS = PictureEventProperties::MAX_STEPS;
    static constexpr int MAX_MAIN_STEPS = 8;
    static constexpr int MAX_PROGRESS_GOALS_BASE = PictureEventProperties::MAX_PROGRESS_GOALS_BASE;
    static constexpr int MAX_PROGRESS_GOALS_WITH_FRAME = 21;
    static constexpr int MAX_FINAL_CHEST_REWARDS_VARIANTS = 15;
    /// A window cannot be entered in its last hours.
    static constexpr int HOURS_TO_NOT_ENTER_THE_EVENT = 6;
    static constexpr std::string_view DETAILS_PATH = "JSON/PictureEventDetails.json";
    static constexpr std::string_view EVENT_PATH = "JSON/PictureEvent/PictureEvent{:02}.json";
    static constexpr std::string_view REWARD_PREFIX = "pictureEventPrize";
    static constexpr std::string_view PROGRESS_REWARD_PREFIX = "pictureEventProgress";
    /// The weights of the final chest's fifteen tables.
    static constexpr std::array<float, MAX_FINAL_CHEST_REWARDS_VARIANTS> FINAL_CHEST_REWARDS_VARIANTS_WEIGHTS{
        0.1f, 0.1f, 0.04f, 0.04f, 0.07f, 0.09f, 0.08f, 0.07f, 0.07f, 0.1f, 0.08f, 0.05f, 0.06f, 0.04f, 0.01f};

    /// After a won level that collected items, with their number.
    static inline Event<int> OnPictureItemsCollected;

    PictureEventManager() : RevealEventManager("pictureEvent") { }

    void Init() override;
    static ProfilePictureEvent& entry();
    /// Null before Init has read the details.
    const PictureEventProperties* properties() const { return m_properties.get(); }
    bool useSimpleAnimations() const;

    // Steps and prices

    /// The steps of a main step: [0] for 1, three for 2 to 8, none otherwise.
    static std::vector<int> MainStepToStepNums(int mainStep);
    /// 1 outside steps 1 to 21.
    static int StepNumToMainStep(int stepNum);
    /// The free first step is still to take.
    bool IsInTutorailMainStep() const;
    /// The balance of the step's currency; 0 for the free step.
    int GetCurrencyForStep(int stepNum) const;
    /// The base price, times the main step's configured and speed multipliers, to the nearest ten.
    int GetCurrencyPriceForStep(int stepNum) const;
    float GetTargetMultiplierTier3To5(int mainStep) const;
    bool IsCurrencyAlreadyFullForStep(int stepNum) const;
    bool IsAnyStepAvailable() const;
    /// The first step of the current main step that its balance pays for; -1 for none.
    int IsAnyStepReadyToBuy() const;
    /// What every unbought step costs, less the three balances; never negative.
    int HowMuchMoreCurrencyNeeded() const;
    /// A step is bought once its balance reaches the price, which it does not spend. The main step's last step
    /// moves on to the next main step, and the balances left over are lost.
    bool TryToBuyStep(int stepNum);
    /// The gift of a bought step, by its number from 1 in two digits.
    std::vector<Reward> GetRewards(std::string_view presentNum) const;

    // Items in levels

    /// Started, its popup seen, and tiers left to fill.
    bool CanCollectItems() const;
    /// One step number for each item to deal onto the next board.
    std::vector<int> GeneratesItemsCountForLevel();
    /// The board's item for each step, where the event may deal it; counts what it deals.
    std::vector<std::string> ItemsForNextBoard();
    void ResetAnalyticsTotalItemLevel();
    void OnItemCollect(std::string_view itemId);
    /// Zeroes the counts of one attempt.
    void ResetLevelCounts() { m_collectCounts = {}; }
    /// Of the attempt in play, by currency from 0.
    const std::array<int, 3>& collectCounts() const { return m_collectCounts; }
    int collectedInLevel() const { return m_collectCounts[0] + m_collectCounts[1] + m_collectCounts[2]; }
    /// The main step that the last board's items stand for.
    int choosedMainStep() const { return m_choosedMainStep; }
    void CalculateDifficulty();
    int GetRelevantMilestone() const;
    /// The remote item distribution.
    void LoadRemote(std::string_view text);

    // Progress tiers

    /// 21 with an avatar frame, else 20.
    int MAX_PROGRESS_GOALS_CURERRENT() const;
    bool hasAvatarFrameReward() const;
    int GetProgressGoalForTier(int tier) const;
    bool IsAnyProgressRewardReadyToAchieve() const;
    void ProceedToNextProgressTier();
    bool CanContinueProgresRewards() const;
    bool IsInLastProgressReward() const;
    bool IsInSpecialFrameProgressReward() const;
    /// Final chests earned and not yet claimed.
    int GetCalculatedClaimableAmountLastProgressReward() const;
    int ClaimableRewardsCount() const;
    /// The rewards of a tier by its number in two digits; a final chest draws one of its fifteen tables.
    std::vector<Reward> GetProgressRewards(std::string_view num) const;
    /// The start popup has closed: the final chest's repeats are those configured now.
    void ApplyNewEventStarted();
    bool ShouldShowSeasonalFrameRewardFTUE() const;

    // What an ended event left

    bool IsGoingToGiveRemainingRewards() const;
    /// The saved rewards of an ended event, merged by kind; empty when none wait.
    const std::vector<Reward>& remainingRewards() const;
    int remainingEventId() const;
    /// Grants the rewards other than a frame and forgets the list, in one save. The frame is granted apart.
    std::vector<Reward> ClaimRemainingRewards();

    // The home screen's chain

    bool IsGoingToShowStartPopup() const;
    /// Marks the start popup as seen when it is due.
    bool HandleStartPopup();
    bool IsGoingToMoveToScreen() const;
    bool HandleMoveToScreen();
    /// For a "renovate" link: the screen of the running event, or the start popup's information for a player who
    /// has not unlocked it. Both read the picture of the window that holds now.
    bool IsGoingToShowDeepLinkPopup();
    /// The same, and the information's picture is remembered as the player's.
    bool HandleDeepLinkPopup();
    /// A player who has not unlocked it sees the picture that runs now as a locked teaser.
    bool shouldShowButtonLocked() const;
    /// The button's dress for that teaser; none while it is not one.
    std::optional<std::string> validEventButtonPath() const;

    // Analytics

    void ReportActionEvent(std::string_view action, int currencyNum, int progressNum) const;
    static void TryAddSegmentationParams(Json& parameters);
    Json GetLevelStartedAnalyticsParams(const Level& level) const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

protected:
    RevealEventSave saved() const override;
    TimeSpan entryCutOff() const override { return TimeSpan::FromHours(HOURS_TO_NOT_ENTER_THE_EVENT); }
    void LoadScene(const Json& scene, int visualEventId) override;
    std::string scenePath(int visualEventId) const override { return NumberedPath(EVENT_PATH, visualEventId); }
    bool isSceneLive() const override;
    bool isEverythingBought() const override { return !IsAnyStepAvailable(); }
    void OnEventStarted(const RevealEventWindow& window) override;
    void OnEventEnded() override;
    void OnLevelVictory(Level& level) override;

private:
    /// The first window that holds now, by the cut-off or not.
    const RevealEventWindow* FindWindow(bool withCutOff) const;
    /// A "renovate" link opens the screen of a running event whose start popup has been seen.
    bool isDeepLinkToScreen() const;
    /// For a player below the unlock level: the window that holds now, with its picture read.
    const RevealEventWindow* LoadDeepLinkWindow();
    void FillRemainingProgressRewards();

    std::unique_ptr<PictureEventProperties> m_properties;
    std::array<int, 3> m_collectCounts{};
    int m_choosedMainStep = 0;
};

} // namespace rummage
