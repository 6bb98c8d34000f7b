// The weekly pick-one sale: for 24 hours up to 11:00 UTC on a configured weekday, three bundles around the largest
// coin pack the player has bought, of which one, or all three through a buy-all product, can be bought once.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "profile/records/StorePayout.h"
#include "store/StoreProduct.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfilePickOneSale;

/// Numbered as the save and the reports know them.
enum class PickOneSaleStatus { LOCKED = 0, ACTIVE = 1, OVER = 2, OFFLINE = 3 };

class PickOneSaleManager : public StoreSaleManager<PickOneSaleStatus>, public Singleton<PickOneSaleManager> {
public:
    /// One bundle of the data file, with what it pays in each of the popup's three places.
    struct PickOneSaleProduct {
        std::string id;
        std::vector<StorePayout> payoutsSet1;
        std::vector<StorePayout> payoutsSet2;
        std::vector<StorePayout> payoutsSet3;

        /// The payouts of place 0, 1 or 2; empty for any other.
        const std::vector<StorePayout>& PayoutsOfPlace(int place) const;
    };

    static constexpr std::string_view PATH = "JSON/PickOneSale.json";
    /// The middle bundle of a player who never bought anything.
    static constexpr int NON_PAYER_MID_BUNDLE = 2;
    /// The hour of day, UTC, at which windows end.
    static constexpr int END_HOUR = 11;
    static constexpr TimeSpan WINDOW = TimeSpan::FromHours(24);
    /// Its "saleName" in the analytics of its purchases; the blank is part of it.
    static constexpr std::string_view SALE_NAME = "pickOneSaleRedesign ";
    static constexpr std::string_view BUNDLE_PREFIX = "pick_one_sale_";
    static constexpr std::string_view BUY_ALL_PREFIX = "pick_one_buy_all_";
    /// The places of the popup.
    static constexpr int PLACES = 3;

    PickOneSaleManager();
    void Init() override;

    DateTime startTime() const;
    DateTime endTime() const;
    /// While ACTIVE, what is left of the window; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// The window's id in analytics: its week (weeks start on Monday, week 1 holds 1 January) on two digits, then
    /// the calendar year of its start ("062026").
    std::string startDateID() const;
    bool shouldShowButtonLocked() const { return false; }
    const std::map<std::string, PickOneSaleProduct>& products() const { return m_products; }

    /// Starts the next window, clearing the purchase and the intro, and saves.
    void CalculatesNewEvent();
    /// The next window that ends at 11:00 on the configured weekday, searched from tomorrow.
    void CalculateNewEventDate(DateTime& start, DateTime& end) const;
    /// The saved window holds `t`, both ends included.
    bool CheckTime(DateTime t) const;
    bool CheckTime() const;
    /// Ends the sale for this window, and saves.
    void MarkClaimed();

    /// ACTIVE, and it has not opened by itself in this window.
    bool IsGoingToShowSalePopup() const;
    /// True when the popup is due, which it then records as shown in this window.
    bool HandleSalePopup();
    bool HandlePopup() override { return HandleSalePopup(); }

    /// The number of the bundle in the middle place.
    int GetMidElementProductIndex() const;
    /// The bundle of place 0, 1 or 2; null for another place or a number the data lacks.
    const PickOneSaleProduct* GetProductForElement(int index) const;
    std::string GetBuyAllProductId() const;
    /// The coins of the largest coin purchase in the player's history; 0 for none.
    int HighestCoinsPurchased() const;
    /// The bundles whose coins are known, numbered from 01 without gaps.
    int bundleCount() const { return static_cast<int>(m_pickOneSaleIdsToCoinsValue.size()); }
    /// Enough bundles to fill the three places; without them the sale is left out.
    bool hasBundles() const { return bundleCount() >= PLACES; }

    /// What a bought bundle in `place` pays, from the sale's data; empty when the place has no bundle.
    std::vector<StorePayout> PayoutsOfBundle(int place) const;
    /// What the buy-all product pays: each place's list of the bundle it shows, in place order.
    std::vector<StorePayout> PayoutsOfBuyAll() const;
    /// The context of a purchase of `productId` from the popup; `place` is empty for the buy-all product.
    Json PurchaseContext(const std::string& productId, std::optional<int> place, bool fromMapIcon) const;

    void OnProductsInitialized(const StoreProductCollection& products);

private:
    ProfilePickOneSale& saved() const;
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;
    /// The store's result: a purchase made for the window still running ends it, also when it clears in a later run.
    void OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context);
    void LoadProducts();
    int CoinsOfBundle(int number) const;

    std::map<std::string, PickOneSaleProduct> m_products;
    std::map<std::string, int> m_pickOneSaleIdsToCoinsValue;
};

} // namespace rummage
