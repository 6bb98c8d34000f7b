// The weekly teams sale: once a week, from 11:00 UTC on a configured weekday for some hours, a player in a team can buy
// each of three offers once. Every purchase also posts a gift into the team chat that gives each mate unlimited lives.
// This keeps the schedule, the status and the purchases, and decides when the sale's popup opens by itself.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "config/SegmentTypes.h"
#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "store/StoreProduct.h"

#include <array>
#include <optional>
#include <string>

namespace rummage {

class ProfileTeamsSale;

/// Numbered as the reports know them.
enum class TeamsSaleStatus { LOCKED = 0, ACTIVE = 1, OVER = 2, OFFLINE = 3 };

class TeamsSaleManager : public TimedFeatureManager<TeamsSaleStatus>, public Singleton<TeamsSaleManager> {
public:
    /// Also the offer's card and its place in each group of products.
    enum class OffersType { BRONZE = 0, SILVER = 1, GOLD = 2 };

    struct EventScheduleConfig {
        int dayOfWeek = 1; ///< 1 is Sunday, 7 Saturday.
        int durationHours = 0;
    };

    /// The hour of universal time at which a sale starts.
    static constexpr int START_HOUR = 11;
    static constexpr int MAX_SALES = 3;
    /// Hours in which a mate can claim a posted gift.
    static constexpr int REWARD_DURATION_HOURS = 48;
    static constexpr std::array<const char*, 3> SALES_GROUP_1{"teamSale01", "teamSale02", "teamSale03"};
    static constexpr std::array<const char*, 3> SALES_GROUP_2{"teamSale04", "teamSale05", "teamSale06"};
    static constexpr std::array<const char*, 3> SALES_GROUP_3{"teamSale07", "teamSale08", "teamSale09"};
    /// More than a full team can post in the 48 hours in which its gifts may be claimed.
    static constexpr size_t MAX_CLAIMED_GIFTS = 200;
    /// Minutes of unlimited lives that each mate receives, by offer.
    static constexpr std::array<int, 3> TEAM_MEMBERS_UNLIMITED_LIVES_AMOUNT_OFFERS{15, 30, 60};
    /// What marks a purchase of the sale in its context: the offer, and the period that it was bought in.
    static constexpr const char* CONTEXT_OFFER = "teamsSaleOffer";
    static constexpr const char* CONTEXT_PERIOD = "teamsSalePeriod";

    TeamsSaleManager();
    void Init() override;

    /// Saved levels from 0, as the profile counts them: "teamsSale.minimumLevel" minus 1.
    int minimumLevel() const { return unlockLevel() - 1; }
    EventScheduleConfig eventScheduleConfig() const;
    /// While ACTIVE, what is left of the period; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// The ISO week of the period's start on two digits, then the calendar year of that date: "532027".
    std::string startDateID() const;
    /// What is left of the 48 hours in which a gift posted at `createdTime` (UTC) can be claimed.
    static TimeSpan GetTimeRemainingToClaimRewardByTimeCreated(DateTime createdTime);
    /// Whether the player has taken that gift of a mate's, whatever the server heard of it.
    static bool IsClaimedGift(int reqId);
    /// Remembers a gift as taken, among the latest MAX_CLAIMED_GIFTS; the caller saves.
    static void RecordClaimedGift(int reqId);
    /// The segment's three products, in offer order.
    static const std::array<const char*, 3>& GetSalesGroupForHabit(HabitSegment segment);
    static int getUnlimitedLivesAmountForOffer(int offerType);
    /// Not yet bought in this period; false for a value that is no offer.
    bool isOfferAvailable(int offerType) const;
    bool isAnyOfferAvailable() const;
    /// The home button never shows this sale locked.
    bool shouldShowButtonLocked() const { return false; }

    /// Computes the period around now, clearing the purchases, and saves; nothing when the period stays the same.
    void CalculatesNewEvent();
    /// Records a purchase of the offer in this period, and posts the mates' gift.
    void MarkClaimed(int offerType);
    /// The context of a purchase of that offer, with its analytics.
    PurchaseContext PurchaseContextOf(int offerType, bool fromMapIcon) const;

    /// ACTIVE, after a won level in this run (or from a notification), and not yet shown today.
    bool IsGoingToShowPopup(bool fromNotification) const;
    /// True when the popup is due, which it records as shown today.
    bool HandleForceEventPopup(bool fromNotification);
    bool HandlePopup() override { return HandleForceEventPopup(false); }

private:
    ProfileTeamsSale& saved() const;
    bool isOnline() const override;
    bool isRefreshDue() const override { return true; }
    bool waitsWhileLocked() const override { return false; }
    bool isReadyToUnlock() const override { return isUnlocked(); }
    void RefreshOnline(bool force) override;
    bool isAvailable() const;
    /// By the purchase's context: a payment may clear in a later run, or in a later period.
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);
    /// The mates' gift of an offer bought in the period that began at `periodStart`.
    void PostGift(int offerType, DateTime periodStart);

    bool m_userDidWinOnce = false;
};

} // namespace rummage
