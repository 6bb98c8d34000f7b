// The weekly food truck, from Friday 11:00 to Monday 11:00 UTC: a ladder of steps at each of which the player takes
// one of two cards. The first step is free, each later one buys its card, and the card bought names the two of the
// next step. Once every step is taken, the ladder's final reward closes the sale for the week.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleData.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "profile/records/Reward.h"
#include "profile/records/StorePayout.h"
#include "store/StoreProduct.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileFoodTruckSale;

/// Numbered as the save and the reports know them.
enum class FoodTruckSaleStatus { LOCKED = 0, ACTIVE = 1, OVER = 2, OFFLINE = 3 };

class FoodTruckSaleManager : public StoreSaleManager<FoodTruckSaleStatus>, public Singleton<FoodTruckSaleManager> {
public:
    /// The popup's first card is set A, its second set B; anything but SetA counts as set B.
    enum class ESet { Undefined = 0, SetA = 1, SetB = 2 };
    using Ladder = FoodTruckSaleData::Ladder;

    static constexpr std::string_view PATH = "JSON/FoodTruckSale.json";
    /// The hour of day, UTC, at which sales start and end.
    static constexpr int START_HOUR = 11;
    static constexpr TimeSpan WINDOW = TimeSpan::FromHours(72);
    /// Its name in analytics, and the reward source of its steps.
    static constexpr std::string_view SALE_NAME = "foodTruckSale";
    /// The reward source of its final reward.
    static constexpr std::string_view FINAL_REWARD_SOURCE = "foodTruckSaleFinal";

    FoodTruckSaleManager();
    void Init() override;
    /// Switched on, at its level, and its data read.
    bool isUnlocked() const override;

    DateTime startTime() const;
    DateTime endTime() const;
    /// While ACTIVE, what is left of the sale; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// The sale's id: the ISO week of its start on two digits, then the calendar year of its start ("012026").
    std::string startDateID() const;
    /// Its button shows: not LOCKED, the final reward unclaimed, and inside the sale's window.
    bool shouldShowButtonLocked() const;
    /// It is ACTIVE and still the sale of that id: what a window opened on it may take and buy.
    bool IsSelling(const std::string& saleId) const;

    /// Steps taken: 0 offers the free step, 1 to `maxSaleNum` a paid one, `maxSaleNum` + 1 the final reward.
    int currentSaleNum() const;
    /// The product on that card at the current paid step.
    const std::string& cardProduct(ESet set) const;
    /// The ladder of the player's habit segment (that of the third for an unknown one); null when the data lacks it.
    const Ladder* GetCurrentSaleWrapper() const;
    /// Its paid steps; 0 without a ladder.
    int maxSaleNum() const;

    /// Prepares the sale whose window ends at the first Monday 11:00 after now, and saves.
    void PrepareNewEvent();
    /// Tells the listeners of the unlock that a new event has been prepared, so that the home button is made anew.
    void AnnounceRestart() { OnUnlocked.Raise(); }
    /// What that card gives at the current step. A card whose product the data lacks gives nothing.
    std::vector<Reward> GetSaleRewards(ESet set) const;
    /// Takes the current step with that card; a bought card names the next two. Saves.
    void OnNextSaleStep(ESet set);
    /// Takes the free step with that card and grants its rewards, in one save; false when sale `saleId` is no
    /// longer selling or its free step is taken.
    bool TakeFreeStep(ESet set, const std::string& saleId);
    /// Grants what a claim begun in sale `saleId` showed, once that sale has ended and the next week's has taken its
    /// place, which it leaves alone; false while `saleId` is the current sale.
    bool PayPastItsEnd(const std::vector<Reward>& rewards, std::string_view source, const std::string& saleId);
    bool IsReadyToClaim() const;
    std::vector<Reward> GetFinalRewards() const;
    /// Marks the final reward claimed and grants it, in one save; false when it is not ready in sale `saleId`.
    bool ClaimFinalReward(const std::string& saleId);

    /// The payouts and context with which that card is bought: the store pays the card.
    std::vector<StorePayout> PayoutsOfCard(ESet set) const;
    Json PurchaseContext(ESet set) const;

    /// Once a run, while ACTIVE: true when the popup is to open by itself now.
    bool HandlePopup() override;
    /// ACTIVE, after a win in this run or from a notification, and not yet shown today.
    bool IsGoingToShowPopup(bool fromNotification) const;

    const FoodTruckSaleData& data() const { return m_data; }

private:
    ProfileFoodTruckSale& saved() const;
    bool isRefreshDue() const override { return true; }
    /// Asked each frame while locked too, as its rule says.
    bool waitsWhileLocked() const override { return false; }
    void RefreshOnline(bool force) override;
    /// A card bought for the step on offer takes that step, also when its payment clears in a later run.
    void OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context);
    /// The prices of that step for `product` laid over its rewards.
    void ApplyModifier(int step, const std::string& product, std::vector<Reward>& rewards) const;

    FoodTruckSaleData m_data;
    bool m_userWinOnce = false;
    bool m_isPopupShown = false;
    bool m_isLoaded = false;
};

} // namespace rummage
