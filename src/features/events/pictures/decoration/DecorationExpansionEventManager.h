// The decoration expansion: items dealt onto the boards of ordinary levels are banked as paint buckets in won levels,
// and buy the colours of a scene's ten steps, five a step, in order. Every colour bought fills the reward tiers, which
// the event's screen pays. What an event leaves, buckets and unpaid tiers, goes with it.
#pragma once

#include "engine/core/Singleton.h"
#include "features/events/pictures/RevealEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventProperties.h"
#include "profile/records/Reward.h"

#include <memory>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileDecorationExpansionEvent;

class DecorationExpansionEventManager : public RevealEventManager, public Singleton<DecorationExpansionEventManager> {
public:
    using Status = RevealEventStatus;

    /// Steps of a scene; also the tier that is the event's final chest.
    static constexpr int MAX_STEPS = 10;
    static constexpr int MAX_COLOR_BUTTON_COUNT = 5;
    static constexpr int SPECIAL_COLOR_BUTTON_INDEX = 5;
    /// What a colour choice without a price costs: more than anyone holds.
    static constexpr int MISSING_PRICE = 32767;
    static constexpr std::string_view DECORATION_ITEM_ID = "decorationEventItem";
    static constexpr std::string_view DETAILS_PATH = "JSON/DecorationExpansionEventDetails.json";
    static constexpr std::string_view EVENT_PATH = "JSON/DecorationEvent/DecorationEvent{:02}.json";
    static constexpr std::string_view TRANSACTION = "DecorationEvent";

    /// After a won level that collected items, with their number.
    static inline Event<int> OnDecorationItemsCollected;

    DecorationExpansionEventManager() : RevealEventManager("decorationExpansionEvent") { }

    void Init() override;
    static ProfileDecorationExpansionEvent& entry();
    /// Null before Init has read the details.
    const DecorationExpansionEventProperties* properties() const { return m_properties.get(); }

    // Items in levels

    /// Started, and its start popup seen.
    bool CanCollectItems() const;
    /// How many items to deal onto the next board; none once the buckets held and spent pay for every colour.
    int GeneratesItemsCountForLevel();
    /// Each item that reaches the counter, while the event is ACTIVE.
    void OnItemCollect();
    /// Zeroes the counts of one attempt.
    void ResetLevelCounts() { m_currencyCollectCount = 0; }
    /// Items collected in the attempt in play.
    int currencyCollectCount() const { return m_currencyCollectCount; }
    /// Items dealt onto the board in play.
    int currencyGeneratedCount() const { return m_currencyGeneratedCount; }
    void ResetAnalyticsTotalItemLevel();

    // Steps and prices

    /// Some step has a colour left to buy.
    bool IsAnyStepAvailable() const;
    /// Nothing is bought yet: the first colour is free.
    bool IsFirstDecorationStep() const;
    /// The buckets held pay for the next colour of some step, or the free first one is still to take.
    bool CanUseSomeStep() const;
    /// In buckets, the same on every step: 0 before the first purchase, MISSING_PRICE outside the prices.
    int GetPriceForStep(int choiceNum) const;
    bool IsCurrencyEnoughForStep(int choiceNum) const;
    /// Buys and applies a colour of a step from 0; false, changing nothing, when the buckets do not pay for it.
    bool TryToBuyStep(int stepNum, int choiceNum);
    /// Applies a colour already bought, for nothing.
    void SwitchChoiceForStep(int stepNum, int choiceNum);
    /// The list prices of every colour bought; the free first one counts at its price.
    int GetSpentBucketsCount() const;
    /// Buckets still to collect for every colour of every step; never negative.
    int HowMuchMoreCurrencyNeeded() const;
    bool NeedToGenerateMoreCurrency() const { return HowMuchMoreCurrencyNeeded() > 0; }

    // Tiers, from 1

    /// Colours bought, 0 to 50.
    int GetBoughtDecorationsCount() const;
    /// Colours bought since the last paid tier was reached.
    int GetBoughtDecorationsCountForCurrentTier() const;
    /// The tier worked towards; the last once all are reached; 0 without tiers.
    int GetCurrentTier() const;
    /// The highest tier reached, paid or not; 0 for none.
    int GetUnclaimedReward() const;
    /// The lowest tier reached and not yet paid; 0 for none.
    int GetNextPendingTier() const;
    /// A fresh roll of the tier's table; none outside the tiers.
    std::vector<Reward> GetRewards(int rewardTier) const;
    /// Marks the tier as paid, then grants what its table gave, so that one save holds both.
    void ClaimTier(int tier, const std::vector<Reward>& rewards);

    // The home screen's chain

    bool IsEventActive() const { return status() == Status::ACTIVE || status() == Status::DONE; }
    bool IsGoingToShowPopup() const;
    /// Marks the start popup as seen when it is due.
    bool HandleStartPopup();
    bool IsGoingToMoveToScreen() const;
    bool HandleMoveToScreen();
    /// The start popup, or the screen, was shown since the last level started: the screen is not opened by itself.
    void MarkScreenOrPopupShown() { MarkMovedToScreen(); }
    /// A player below the unlock level sees the button locked while a window holds.
    bool shouldShowButtonLocked() const;

    // Analytics

    void ReportActionEvent(std::string_view action, int stepNum, int choiceNum) const;
    /// "decorationId", "challengeName" and "decorationTier" of the tier paid.
    Json RewardParams(int tier) const;
    Json GetAnalyticsParams() const;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

protected:
    RevealEventSave saved() const override;
    void LoadScene(const Json& scene, int visualEventId) override;
    std::string scenePath(int visualEventId) const override { return NumberedPath(EVENT_PATH, visualEventId); }
    /// The status follows the dates also when the scene cannot be read; the button and the popups wait for it.
    bool isSceneLive() const override { return true; }
    bool isEverythingBought() const override { return !IsAnyStepAvailable(); }
    void OnEventStarted(const RevealEventWindow& window) override;
    void OnEventEnded() override;
    void OnLevelVictory(Level& level) override;

private:
    /// Of choice k from 1, ignoring the free first purchase.
    int ListPrice(int choiceNum) const;
    std::string AnalyticsId() const;
    std::string EventName() const;

    std::unique_ptr<DecorationExpansionEventProperties> m_properties;
    int m_currencyCollectCount = 0;
    int m_currencyGeneratedCount = 0;
    int m_levelsPlayed = 0;
};

} // namespace rummage
