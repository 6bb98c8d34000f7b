// The colouring page: paint buckets dealt onto the boards of levels buy the colours of a palette, the first one free,
// and the player paints a page area by area with the colours bought. Every colour bought also fills a chain of ten
// reward tiers. Pages run in the windows of the details file, on the server's clock.
#pragma once

#include "engine/core/Singleton.h"
#include "features/events/pictures/RevealEventManager.h"
#include "features/events/pictures/coloring/ColoringEventProperties.h"
#include "profile/records/Reward.h"

#include <memory>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileColoringPageEvent;

class ColoringPageEventManager : public RevealEventManager, public Singleton<ColoringPageEventManager> {
public:
    using Status = RevealEventStatus;
    using ColorsDetails = ColoringEventProperties::ColorsDetails;

    static constexpr int MAX_REWARDS = ColoringEventProperties::MAX_REWARDS;
    static constexpr std::string_view COLORING_ITEM_ID = "coloringPageEventItem";
    static constexpr std::string_view DETAILS_PATH = "JSON/ColoringPageEventDetails.json";
    static constexpr std::string_view EVENT_PATH = "JSON/ColoringEvent/ColoringPageEvent{:02}.json";
    /// The reward table of a tier, from 1 to 10.
    static constexpr std::string_view REWARD_NAME = "coloringPageEventTier{}";

    /// After a won level that collected buckets, with their number.
    static inline Event<int> OnColoringBucketItemsCollected;
    /// Each time a colour is bought.
    static inline Event<> OnColoringColorCollected;

    ColoringPageEventManager() : RevealEventManager("coloringEvent") { }

    void Init() override;
    static ProfileColoringPageEvent& entry();
    /// Null before Init has read the details.
    const ColoringEventProperties* properties() const { return m_properties.get(); }
    /// The page of a running event is read and can be shown.
    bool IsFeatureActive() const { return isUnlocked() && isCurrentEventLoad(); }
    bool IsFeatureDone() const { return status() == Status::DONE; }
    bool IsEventActive() const { return status() == Status::ACTIVE || status() == Status::DONE; }
    DateTime endDate() const override;
    /// Forgets the name of a page whose window has passed, so that its screen stops counting down; false otherwise.
    bool TryEndCurrentEvent();

    // Buckets in levels

    /// A page runs and its start popup has been seen.
    bool CanCollectItems() const;
    /// The buckets for the next board: none once the balance pays for every colour left.
    int GeneratesItemsCountForLevel();
    /// As many as the next board gets while buckets can be collected, else none; counted as generated.
    int BucketsForNextBoard();
    /// The buckets that the colours left still cost, less the balance; never negative.
    int HowMuchMoreCurrencyNeeded() const;
    bool NeedToGenerateMoreCurrency() const { return HowMuchMoreCurrencyNeeded() > 0; }
    void OnItemCollect() { ++m_currencyCollectCount; }
    /// Zeroes the count of one attempt.
    void ResetLevelCounts() { m_currencyCollectCount = 0; }
    /// Of the attempt in play.
    int currencyCollectCount() const { return m_currencyCollectCount; }
    /// Put onto the last board.
    int currencyGeneratedCount() const { return m_currencyGeneratedCount; }

    // Colours

    /// The configured multiple of the base price, to the nearest ten (halves to the even ten).
    int GetCurrencyPriceForColor() const;
    bool CanBuyColor() const;
    /// The palette's colours still to buy, the starting one aside.
    int ColorsLeftToBuy() const;
    bool AreColorsLeftToBuy() const { return ColorsLeftToBuy() > 0; }
    /// Unlocks the colour; all but the first bought on a page cost the price. The caller has checked that it may.
    void BoughtColor(const ColorsDetails& color);
    /// The palette's colours not yet unlocked, in its order.
    std::vector<ColorsDetails> GetAvailableColors() const;
    /// The colour that taps on the page paint with.
    void SetCurrentColor(const ColorsDetails& color);
    bool hasSelectedColor() const { return m_hasSelectedColor; }
    void setHasSelectedColor(bool selected) { m_hasSelectedColor = selected; }
    const ColorsDetails& currentSelectedColor() const { return m_currentSelectedColor; }
    /// The unlocked colours, the starting one included, without sparkles or gradient and with one of them.
    int GetAmountOfNormalColorsBought() const;
    int GetAmountOfSpecialColorsBought() const;

    // Tiers

    /// Colours bought toward the tier in progress before the bar shows them.
    int colorsBought() const { return m_colorsBought; }
    /// The goal of the tier in progress; the last one's once all are done.
    int tierGoal() const;
    /// The reward table of the tier in progress.
    std::string reward() const;
    /// One roll of the table of tier `tier`, from 1.
    std::vector<Reward> GetRewards(int tier) const;
    bool IsOnLastTier() const;
    bool ReachedFinalTier() const;
    int tierItemsCollected() const;
    /// Where the bar starts its fill from.
    int tierItemsCollectedBeforeLevel() const;
    int GetProgressAmount() const { return tierItemsCollectedBeforeLevel(); }
    /// A page is read and the tier in progress has its colours. A goal of 0 is full at once.
    bool IsTierFull() const;
    /// The bar has shown the colours bought.
    void OnLevelItemsCollectedAnimComplete() { m_colorsBought = 0; }
    /// Completes the full tier in progress and grants `rewards`, a roll of its table, in one save. False, granting
    /// nothing, when no tier is full or all ten are done.
    bool CompleteTier(const std::vector<Reward>& rewards);
    /// What a completed tier's grant is reported as.
    static std::string TierTransaction(int tier);

    // For testers

    /// Unlocks every colour of the palette not yet unlocked, in palette order, for nothing; saves.
    void CheatUnlockAllColors();
    /// Sets the tier in progress, held to 0..the number of tiers; saves.
    void CheatUpdateTier(int tier);
    /// The debug menu's switch to paint every area; kept for the run only.
    bool cheatDebugPaint() const { return m_cheatDebugPaint; }
    void CheatDebugPaint(bool paintAll) { m_cheatDebugPaint = paintAll; }

    // The home screen's chain

    bool isGoingToShowPopup() const override;
    /// Marks the start popup as seen when it is due.
    bool HandlePopup() override;
    /// Once a level, while a page runs, tiers are left and a colour can be paid for.
    bool IsGoingToMoveToScreen() const;
    bool HandleMoveToScreen();
    /// A player who has not unlocked it sees the button locked while a window holds now.
    bool shouldShowButtonLocked() const;

    // Analytics

    void ReportActionEvent(std::string_view action) const;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

protected:
    RevealEventSave saved() const override;
    void LoadScene(const Json& scene, int visualEventId) override;
    std::string scenePath(int visualEventId) const override { return NumberedPath(EVENT_PATH, visualEventId); }
    bool isEverythingBought() const override { return ReachedFinalTier(); }
    void OnEventStarted(const RevealEventWindow& window) override;
    void OnEventEnded() override;
    void OnLevelVictory(Level& level) override;

private:
    int unlockedCount() const;

    std::unique_ptr<ColoringEventProperties> m_properties;
    int m_colorsBought = 0;
    int m_currencyCollectCount = 0;
    int m_currencyGeneratedCount = 0;
    bool m_hasSelectedColor = false;
    bool m_cheatDebugPaint = false;
    ColorsDetails m_currentSelectedColor;
};

} // namespace rummage
