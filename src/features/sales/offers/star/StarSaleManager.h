// The star sale: a seven-day event every fourteen days from Monday 11:00 UTC, in which won stars climb a ladder of
// tiers. One purchase a event, the promotion, lets every reached tier be claimed. An event that ends with tiers
// unclaimed is EXTENDED until the player has seen its reminder: a buyer is paid, a player who did not buy is offered
// the promotion one last time.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Singleton.h"
#include "profile/records/Reward.h"
#include "profile/sales/ProfileStarSale.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Level;
struct StoreProduct;

/// Numbered as the save and the reports know them.
enum class StarSaleStatus { LOCKED = 0, OFFLINE = 1, ACTIVE = 2, EXTENDED = 3, NON_ACTIVE = 4 };

/// The ladder, reward tables and promotion of one engagement tier.
struct StarSaleEngagementData {
    /// The percentage on the popup's badge; 0 or less hides it.
    int discount = 0;
    /// The stars that each tier needs, counted from the event's start; rising.
    std::vector<int> tiersTarget;
    /// The reward table of each tier.
    std::vector<std::string> tiersRewards;
    /// The reward source of each tier's claim.
    std::vector<std::string> biEvents;
    /// The store product of the promotion.
    std::string storeProductID;

    /// The tiers that can be counted: as many as all three lists hold, and no more than the save keeps.
    size_t tierCount() const;
};

class StarSaleManager : public TimedFeatureManager<StarSaleStatus>, public Singleton<StarSaleManager> {
public:
    using EngagementTier = StarSaleEngagementTier;

    static constexpr std::string_view PATH = "JSON/StarSale.json";
    static constexpr int START_HOUR = 11;
    static constexpr int EVENT_DURATION_DAYS = 7;
    static constexpr int EVENT_CYCLE_DAYS = 14;
    /// The tiers from which a player who did not buy is offered the promotion once more after the event.
    static constexpr int LAST_CHANCE_POPUP_MIN_LEVEL_REQUIRED = 4;
    /// Its name in the analytics of its purchases.
    static constexpr std::string_view SALE_NAME = "starsOffer";
    /// The first event's start, a Monday at 11:00 UTC.
    static DateTime FirstEventStart() { return DateTime(2026, 4, 13, START_HOUR, 0, 0); }

    StarSaleManager();
    void Init() override;

    bool isRunning() const { return status() == Status::ACTIVE; }
    DateTime startDateUtc() const { return saved().startTime; }
    DateTime endDateUtc() const { return saved().endTime; }
    /// The server's time is after the event's end.
    bool isExpired() const;
    /// While ACTIVE, what is left of the event; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// The start of the current cycle of fourteen days; before the first event, that event's start.
    DateTime GetStartTime() const;
    DateTime GetEndTime(DateTime start) const { return start + TimeSpan::FromDays(EVENT_DURATION_DAYS); }

    /// While the popup is open, an event that is over is not ended: it ends at the first refresh after.
    bool isPopupCurrentlyActive = false;
    /// The EXTENDED status belongs to an older event, whose rewards wait while a new cycle has begun.
    bool hasPendingPreviousRewards() const { return m_hasPendingPreviousRewards; }
    /// The last victory counted stars: the home button counts them up.
    bool shouldAnimateStars() const { return m_shouldAnimateStars; }

    EngagementTier GetCurrentEngagementTier() const { return saved().engagementTier; }
    const StarSaleEngagementData& GetEngagementData(EngagementTier tier) const;
    const StarSaleEngagementData& current() const { return GetEngagementData(GetCurrentEngagementTier()); }
    const std::string& GetCurrentProductId() const { return current().storeProductID; }

    /// Tiers reached, from 0 to the ladder's length.
    int GetCurrentTier() const;
    bool CollectedAllStars() const;
    /// The highest reached tier, counted from 1, that is not claimed; 0 for none.
    int GetCurrentClaimableTier() const;
    /// A reached tier is claimable that the popup has not shown since: the button's dot.
    bool HasNewClaimableTiers() const;
    /// One of the first `tierCount` tiers is not claimed.
    bool HasUnclaimedRewards(int tierCount) const;
    bool HasUnclaimedRewards() const { return HasUnclaimedRewards(GetCurrentTier()); }

    /// The coins of the whole ladder.
    int GetTotalCoins() const;
    /// The coins of the reached tiers; with `unclaimedOnly`, of those not claimed.
    int GetCoinsToCollect(bool unclaimedOnly) const;
    /// A draw of the rewards of every reached and unclaimed tier, in order.
    std::vector<Reward> GetAllUnclaimedReward() const;
    /// The coins of a draw of the reward table `rewardId`; 0 for none.
    static int GetCoinsAmount(const std::string& rewardId);
    /// Grants tier `tier` (from 0), marked claimed in the same save; nothing when its draw is empty.
    void Claim(int tier);
    void ClaimAllRewards();
    /// The context of a purchase of the promotion in this event.
    Json PromotionContext() const;

    /// The automatic offer: an event runs, it has not opened by itself yet, and enough tiers are reached.
    bool IsGoingToShowPopup() const;
    /// As the popup shows: past the threshold, the automatic offer is used up.
    void TryMarkShowedPromotionPopup();
    /// The reminder after an event: unlocked and EXTENDED.
    bool IsGoingToShowReminderPopup() const;
    bool IsShowingPreviousEventRewards() const { return m_hasPendingPreviousRewards && status() == Status::EXTENDED; }
    /// EXTENDED, the reminder not seen, and the promotion not bought.
    bool ShouldShowLastChancePopup() const;
    void MarkShowedReminderPopup();
    /// Ends the old event whose reminder was pending and starts the current cycle's.
    void DismissPreviousRewards();

protected:
    void Update() override;

private:
    ProfileStarSale& saved() const;
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;
    bool IsStaleEvent(DateTime start) const;
    void StartNewChallenge(DateTime start, DateTime end);
    void EndChallenge();
    void DismissPreviousRewards(DateTime start, DateTime end);
    void StoreInitialEngagementSegment();
    void OnLevelVictory(Level& level);
    void OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context);
    void ReportChallenge(const std::string& action) const;
    bool ShouldShowOfferByTiers() const;
    int CoinsOfTiers(int count, bool unclaimedOnly) const;

    std::map<EngagementTier, StarSaleEngagementData> m_engagementDataByTier;
    bool m_hasPendingPreviousRewards = false;
    bool m_shouldAnimateStars = false;
    float m_refreshTimer = 0;
};

} // namespace rummage
