// Everything by which a sale changes the store, which itself names none.
// A function marked optional may be left empty.
#pragma once

#include "base/SlotList.h"
#include "engine/core/Callback.h"
#include "engine/values/TimeSpan.h"
#include "store/StoreProduct.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Object;

/// A store-wide sale that adds coins to the packs and bundles. The store does the header, the tiles and the payout.
struct CoinSale {
    struct Limit {
        int purchases = 0;
        int limit = 0;
    };

    /// The flag that marks its purchases' context, such as "isGeneralSaleActive".
    std::string contextKey{};
    std::function<bool()> isActive{};
    std::function<int()> percentMoreCoins{};
    /// A pack's coins with the bonus.
    std::function<int(double coins)> calculatedCoinsAmount{};
    std::function<TimeSpan()> timeRemaining{};
    /// What its purchases hold under "analytics".
    std::function<Json()> analytics{};
    /// Optional: the popup that stands in for "store". Its template is <StorePopupPage color="…" icon="…"/>.
    std::function<std::string()> storePopupName{};
    /// Optional: the count that the header shows; none while there is no limit.
    std::function<std::optional<Limit>()> purchaseLimit{};
    /// Optional: any purchase has been made from the store page while it is active.
    std::function<void()> onPurchased{};
};

/// An offer that is bought by a tap on the store page. A coin sale adds nothing to its products.
struct ProductOffer {
    /// Whether that product is this offer's right now.
    std::function<bool(const std::string& productId)> sells{};
    /// Optional: the purchase's whole context. The page adds "transactionSource" and "storeSet" to its "analytics".
    std::function<PurchaseContext()> context{};
    /// Optional: granted after the catalogue's payouts.
    std::function<std::vector<StorePayout>()> payouts{};
    /// Optional: it has been bought.
    std::function<void()> onPurchased{};
    /// Optional: when a tile laid out with this product id is the offer's own, what it sells instead now. Such a tile
    /// then shows no discount of its layout.
    std::function<std::optional<std::string>(const std::string& layoutProductId)> tileProduct{};
};

/// The pager of offers at the top of a store page, which owns it.
class StoreCarousel {
public:
    virtual ~StoreCarousel() = default;

    virtual void OnStoreShow() = 0;
    virtual void OnStoreHide() = 0;
    virtual void Refresh(bool forceRecreation) = 0;
    /// Once a frame while the page is active.
    virtual void Update() = 0;
};

namespace StoreHooks {

/// The first that is active applies.
inline SlotList<CoinSale> coinSales{"StoreHooks::coinSales", {"seasonalStoreSale", "generalStoreSale"}};

/// Where several sell one product, the last gives the context and the payouts, and all are told of the purchase.
inline SlotList<ProductOffer> offers{"StoreHooks::offers",
    {"segmentedSale", "flashSale", "levelPass", "seasonPass", "removeAdsSale", "inactivePayersSale"}};

/// Builds a page's carousel under `place`: a column 1000 wide that is as tall as its active children, and takes no room
/// without any. `onClick` is the page's tile handler, which runs the whole purchase.
inline Slot<std::unique_ptr<StoreCarousel>(Object& place, bool isPopup, Callback<const StoreProduct&> onClick)>
    carousel{"StoreHooks::carousel"};

/// Whether the screen on top is one, besides the main and game screens, under which the sale carousel refreshes.
inline SlotList<bool()> carouselScreens{"StoreHooks::carouselScreens", {"cardsShuffle", "teamChest"}};

/// The page is refreshing, before it reads anything: what shows on it may have changed with the day.
inline SlotList<void()> refreshed{"StoreHooks::refreshed", {"dailyBonus"}};

/// Tiles of features that sell nothing, at the top of the main screen's page: each makes its own under `place` once.
inline SlotList<void(Object& place)> tiles{"StoreHooks::tiles", {"dailyBonus"}};

/// Whether the home panel shows the button that buys "removeAds".
inline Slot<bool()> showsNoAdsButton{"StoreHooks::showsNoAdsButton"};

/// Opens a conversation with the support desk that begins with this text. Empty: the VIP and gift popups only close.
inline Slot<void(const std::string& prefillText)> openSupportConversation{"StoreHooks::openSupportConversation"};

/// What the offer whose own the tile laid out with this product id is sells on it now; none for a tile of no offer.
inline std::optional<std::string> TileProduct(const std::string& layoutProductId)
{
    for (const auto& offer : offers) {
        if (offer.value.tileProduct) {
            if (auto product = offer.value.tileProduct(layoutProductId))
                return product;
        }
    }
    return std::nullopt;
}

/// The coin sale that applies now, or null.
inline const CoinSale* ActiveCoinSale()
{
    for (const auto& sale : coinSales) {
        if (sale.value.isActive())
            return &sale.value;
    }
    return nullptr;
}

} // namespace StoreHooks
} // namespace rummage
