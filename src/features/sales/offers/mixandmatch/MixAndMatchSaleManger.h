// The mix-and-match sale: in windows of up to two weekly schedules, the player picks cards from a set of nine and buys
// them as one bundle, priced after a discount by what the picked cards are worth. Each window allows a number of
// purchases, each with its own set, dealt for the whole window when it is stored.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "profile/records/Reward.h"
#include "profile/records/StorePayout.h"
#include "profile/sales/ProfileMixAndMatchSale.h"
#include "store/StoreProduct.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// Numbered as the save and the reports know them.
enum class MixAndMatchSaleStatus { LOCKED = 0, ACTIVE = 1, OVER = 2, OFFLINE = 3 };

class MixAndMatchSaleManger : public StoreSaleManager<MixAndMatchSaleStatus>, public Singleton<MixAndMatchSaleManger> {
public:
    using SetItem = MixAndMatchSetItem;

    /// One weekly schedule: from 11:00 UTC on `dayOfWeek` (1 Sunday to 7 Saturday) for `durationHours`.
    struct EventScheduleConfig {
        bool active = false;
        int dayOfWeek = 0;
        int durationHours = 0;
    };

    struct EventTiming {
        DateTime startTime;
        DateTime endTime;
    };

    static constexpr int NUM_OF_ITEMS_IN_SET = 9;
    /// Heads its store products ("mixAndMatchSale4") and their records.
    static constexpr std::string_view PACK_PREFIX = "mixAndMatchSale";
    /// The hour of day, UTC, at which windows start.
    static constexpr int START_HOUR = 11;
    /// Its "saleName" in the analytics of its purchases.
    static constexpr std::string_view SALE_NAME = "mixSale";

    MixAndMatchSaleManger();
    void Init() override;

    int minimumItemForPurchase() const;
    int numOfPurchasesPerSale() const;
    /// Purchases made in the current window.
    int numOfPurchased() const;
    /// A purchase is left in this window, and its set was dealt.
    bool canPurchase() const;
    /// While ACTIVE, what is left of the window; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// Its button shows: switched on, ACTIVE or OFFLINE, and inside the next scheduled window.
    bool shouldShowButtonLocked() const;
    /// The window's id: its start as "ddMMyyyy", which also seeds its sets.
    std::string startDateID() const;
    /// The two schedules, from configuration.
    std::vector<EventScheduleConfig> eventScheduleConfigs() const;
    /// The set offered next; null when there is none.
    const std::vector<SetItem>* currentSet() const;

    /// Stores the window that runs now, with its sets, and saves; nothing when none runs.
    void GenerateNewSale();
    /// The window of the schedules that runs now or starts soonest; the smallest dates when none is active.
    EventTiming GetNextEventTiming() const;
    /// The start of the window of weekday `day` (0 Sunday, counted round the week) that runs at `now` or starts after
    /// it this week.
    static DateTime GetNextStartTime(DateTime now, int64_t day, TimeSpan duration);
    /// Counts this window's purchases from the store's history, and saves a change.
    void CheckLastPurchases();

    /// The product that buys those cards of set `set`; empty when a card is missing.
    std::string GetProductIdForCards(int set, const std::vector<int>& selectedIdx) const;
    /// Its localised price; empty before the store has loaded.
    std::string GetPriceStringForCards(int set, const std::vector<int>& selectedIdx) const;
    std::vector<Reward> GetRewardsForSelected(int set, const std::vector<int>& selectedIdx) const;
    /// What the store pays for that pick: the cards themselves.
    std::vector<StorePayout> PayoutsForSelected(int set, const std::vector<int>& selectedIdx) const;

    /// The cards of set `set` as an object of type name and amount: the listed ones, or all.
    Json getSaleItemsJson(int set, const std::vector<int>* selectedItemsIndicies) const;
    Json getAllSaleSetsJson() const;

    /// ACTIVE, and not yet opened by itself on this UTC day.
    bool IsGoingToShowPopup() const;
    /// True when the screen is due, which it then records for today.
    bool HandlePopup() override;

private:
    ProfileMixAndMatchSale& saved() const;
    bool isRefreshDue() const override { return true; }
    /// Asked each frame while locked too, as its rule says.
    bool waitsWhileLocked() const override { return false; }
    void RefreshOnline(bool force) override;
    void OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context);
    bool IsInWindow(DateTime t) const;
};

} // namespace rummage
