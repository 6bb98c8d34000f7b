// One sale as its overlay and its banners see it. Each kind of sale derives one, and the widgets know no other.
// What they show is worked out from what the purchase pays, so the two cannot differ.
#pragma once

#include "engine/values/TimeSpan.h"
#include "profile/records/Reward.h"
#include "store/StoreProduct.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// Where an offer is shown.
enum class SalePlace { OVERLAY, STORE_TAB, STORE_POPUP, TIME_UP, COLLECTOR_FULL };

inline bool IsLossPopup(SalePlace place)
{
    return place == SalePlace::TIME_UP || place == SalePlace::COLLECTOR_FULL;
}

class SaleOffer {
public:
    virtual ~SaleOffer() = default;

    virtual std::string productId() const = 0;
    /// The sale's own contents, granted after the catalogue's.
    virtual std::vector<StorePayout> payouts() const { return {}; }
    /// The context of its purchase from the overlay or a loss popup. The store page asks StoreHooks::offers.
    virtual PurchaseContext context(bool isFromMapIcon) const = 0;
    /// None hides the countdown.
    virtual std::optional<TimeSpan> timeLeft() const { return {}; }
    /// Its overlay closes by itself once this holds.
    virtual bool isOver() const { return false; }

    /// Empty keeps the template's.
    virtual std::string title(SalePlace) const { return {}; }
    /// The line under the overlay's rewards; empty keeps the template's.
    virtual std::string infoText() const { return {}; }
    /// Empty hides the badge.
    virtual std::string discountText(SalePlace) const { return {}; }
    /// How many of its coins are shown apart, as a gift.
    virtual int freeCoinsOf(int /*totalCoins*/) const { return 0; }
    /// Whether opening its overlay is reported as a "uiInteraction".
    virtual bool reportsOverlay() const { return true; }

    /// A buy button of any place has been tapped, and the purchase is about to start.
    virtual void OnBuying() { }
    /// It has been bought from its overlay. The store page and the loss popups tell their own slots.
    virtual void OnPurchased() { }

    /// All that a purchase grants: the catalogue's payouts, then its own.
    std::vector<StorePayout> allPayouts() const;
};

/// {"analytics": {"saleTimeLeft", "saleId", "saleName", "transactionSource"}}
PurchaseContext SaleContext(TimeSpan timeLeft, std::string_view saleId, std::string_view saleName, bool isFromMapIcon);
/// The same with "productsReceived", for a sale that pays rewards of its own.
PurchaseContext SaleContext(TimeSpan timeLeft, std::string_view saleId, std::string_view saleName, bool isFromMapIcon,
    const std::vector<Reward>& rewards);

/// The "saleId" of a context that was made for that kind of sale; none for any other purchase.
std::optional<std::string> SaleIdOf(const PurchaseContext& context, std::string_view saleName);

std::vector<StorePayout> AsPayouts(const std::vector<Reward>& rewards);

} // namespace rummage
