// The warm-up challenge: dated events from a built-in list, each with its own item, look and texts, and a country
// filter if it likes. Once the player has seen an event's popup, won levels carry its items, which fill six tiers
// toward as many chests. All six claimed complete the event for good, which a dated sale may ask for.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Singleton.h"
#include "profile/records/Reward.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class Level;
class ProfileWarmUpChallenge;

enum class WarmUpChallengeStatus {
    LOCKED = 0,
    NON_ACTIVE = 1, ///< No event for the player now, or this one is complete.
    ACTIVE = 2,
    OFFLINE = 3,
};

/// One event of the list. Its texts are its `stringsKey` followed by the name of each.
struct WarmUpChallengeEvent {
    std::string id;
    DateTime startTime; ///< UTC.
    DateTime endTime;
    /// The window of its popup.
    std::string popupName;
    /// The template of its home button's look.
    std::string buttonPath;
    /// The item that it puts on boards.
    std::string gamePlayIcon;
    /// The picture of the in-level counter.
    std::string eventItemIcon;
    std::string stringsKey;
    std::array<std::string, 2> tutorialOverlayImages;
    /// The part of the reward overlay that a chest shows.
    std::string rewardOverlayContainer;
    /// Takes the collection targets and rewards.
    bool isCollectionEvent = false;
    /// Country codes; none lets every country in.
    std::vector<std::string> countryFilter;

    /// start <= now < end.
    bool RunsAt(DateTime now) const { return startTime <= now && now < endTime; }
};

class WarmUpChallengeManager : public TimedFeatureManager<WarmUpChallengeStatus>,
                               public Singleton<WarmUpChallengeManager> {
public:
    static constexpr std::string_view PATH = "JSON/WarmUpChallengeEvents.json";
    static constexpr int NUM_OF_TIERS = 6;
    static constexpr int MAX_ITEMS_IN_LEVEL = 10;
    /// How often, in seconds of the device's clock, an unlocked feature without an event looks for one.
    static constexpr double UPDATE_CALCULATE_INTERVAL = 30;

    /// Items were added to the progress: the count given, before the cap.
    Event<int> OnWarmUpItemsCollected;

    WarmUpChallengeManager();

    void Init() override;
    static ProfileWarmUpChallenge& entry();

    const std::vector<WarmUpChallengeEvent>& events() const { return m_events; }
    /// The running event, if any.
    const WarmUpChallengeEvent* currentEvent() const;
    /// The configured level counted from 0, also the button's unlock level.
    int minimumLevel() const { return unlockLevel() - 1; }
    /// A tester's switch: every country passes every filter.
    bool forceAllowAllCountries = false;
    /// The player's country, in any case, is on the event's list, or the list is empty.
    bool PassesCountryFilter(const WarmUpChallengeEvent& event) const;

    // Status

    /// ACTIVE, with items still to collect and the event's popup seen.
    bool CanCollect() const;
    TimeSpan timeRemaining() const override;
    bool IsGoingToShowPopup() const;
    /// Notes the event's popup as seen when it is due; the caller shows the event's `popupName`.
    bool HandleForceEventPopup();
    /// The look of the first event that runs now for this country; none without the clock.
    std::optional<std::string> buttonPath() const;
    /// LOCKED by level while an event runs for this country: the button shows it locked.
    bool shouldShowButtonLocked() const;

    // Tiers: an index from 0, targets counted from the start of the event

    int GetTierTarget(int tierIdx) const;
    int GetMaxTierTarget() const { return GetTierTarget(NUM_OF_TIERS - 1); }
    /// The items of the tier alone.
    int GetNumOfItemsDividedByTier(int tierIdx) const;
    /// The items collected within the tier, 0 to its own size.
    int GetItemsCollectedOnTier(int tierIdx) const;
    bool atLeastOneChestAvailable() const;
    /// A fresh roll of the tier's table; none outside the six.
    std::vector<Reward> GetTierRewards(int tierIdx) const;
    /// The next chest's.
    std::vector<Reward> GetCurrentRewards() const;
    /// "CollectionEvent" or "<id>WarmUp".
    std::string challengeName() const;

    // Play

    /// The items of the next board, at most what the last tier lacks.
    int GetItemsForLevel();
    int currencyLevelCollectCount = 0;
    void OnItemCollected() { ++currencyLevelCollectCount; }
    void CollectItems(int count);

    // Chests

    /// Grants the next chest of the running event and counts it, in one save: what the overlay then shows was paid
    /// already. Empty when no chest is ready.
    std::vector<Reward> ClaimChest();
    /// Counts a chest of the event `eventId`; nothing when the saved progress has since gone to another event.
    void OnRewardCollected(const std::string& eventId);

    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

private:
    bool isReadyToUnlock() const override { return hasReachedUnlockLevel(); }
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

    void Load();
    void CalculateCurrentEvent();
    const WarmUpChallengeEvent* FirstRunning() const;
    void Report(std::string_view action, TimeSpan left) const;

    std::vector<WarmUpChallengeEvent> m_events;
    std::optional<size_t> m_current;
    int m_itemsGenerated = 0;
    DateTime m_lastCalculate = DateTime::MIN;
    bool m_endEventSent = false;
};

} // namespace rummage
