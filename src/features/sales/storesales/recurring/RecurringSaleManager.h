// A sale of one catalogue product to whoever is eligible, in windows that come round after a pause of over a week.
// The remove-ads and inactive-payers sales say who is eligible, what is sold and how a window opens.
#pragma once

#include "engine/values/DateTime.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "store/StoreProduct.h"

#include <string>
#include <string_view>

namespace rummage {

class ProfileRecurringSale;

enum class RecurringSaleStatus { ACTIVE, NON_ACTIVE, LOCKED, OFFLINE };

class RecurringSaleManager : public StoreSaleManager<RecurringSaleStatus> {
public:
    static constexpr TimeSpan PAUSE = TimeSpan::FromDays(7);

    void Init() override;

    bool IsActive() const { return status() == Status::ACTIVE; }
    /// Of the running or the last window; unset before the first.
    DateTime endTime() const;
    TimeSpan timeRemaining() const override;

    /// Whether the player is one whom the sale is for.
    virtual bool canPurchase() const = 0;
    virtual std::string productID() const = 0;
    /// Its "saleId" and "saleName" in analytics.
    virtual std::string saleName() const = 0;
    /// The context of a purchase.
    PurchaseContext AsEngineAnalytics(bool isFromMapIcon = false) const;
    /// The product has been bought.
    virtual void OnPurchase() { }
    /// Forgets the player's windows and purchase, and saves: the next window opens as for a new player.
    void ResetSale() const;

    bool IsGoingToShowPopup() const;
    /// True when the overlay is due, which it then records as shown.
    bool HandlePopup() override;

protected:
    /// `configKey` is the first word of the sale's configuration keys.
    explicit RecurringSaleManager(std::string configKey) : StoreSaleManager(std::move(configKey)) { }

    virtual ProfileRecurringSale& saved() const = 0;
    virtual Status statusWhileDisabled() const = 0;
    /// Whether the sale would be, or might be, the player's if the clock and the catalogue were there.
    virtual bool isCandidate() const { return canPurchase(); }
    /// Writes a window that begins now into the profile.
    virtual void OpenWindow(DateTime now) = 0;

private:
    /// Every frame, as a window may open or the player stop being one whom the sale is for.
    bool isRefreshDue() const override { return true; }
    Status statusWhileOffline() const override { return isCandidate() ? Status::OFFLINE : Status::NON_ACTIVE; }
    void Lock() override { SetStatus(isEnabled() ? Status::LOCKED : statusWhileDisabled()); }
    void RefreshOnline(bool force) override;
    void CalculateCurrentSale();
};

} // namespace rummage
