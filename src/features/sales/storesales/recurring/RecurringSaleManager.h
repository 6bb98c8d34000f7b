// A sale of one catalogue product to whoever is eligible, in windows that come round after a pause of over a week.
// The remove-ads and inactive-payers sales say who is eligible, what is sold and how a window opens.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/DateTime.h"
#include "store/StoreProduct.h"

#include <string>
#include <string_view>

namespace rummage {

class ProfileRecurringSale;

class RecurringSaleManager : public ManagerBase {
public:
    enum class Status { ACTIVE, NON_ACTIVE, LOCKED, OFFLINE };

    static constexpr TimeSpan PAUSE = TimeSpan::FromDays(7);

    void Init() override;

    Status status() const { return m_status; }
    bool IsActive() const { return m_status == Status::ACTIVE; }
    bool isEnabled() const;
    /// A saved level.
    int minimumLevel() const;
    /// Of the running or the last window; unset before the first.
    DateTime endTime() const;
    TimeSpan timeRemaining() const;

    /// Whether the player is one whom the sale is for.
    virtual bool canPurchase() const = 0;
    virtual std::string productID() const = 0;
    /// Its "saleId" and "saleName" in analytics.
    virtual std::string saleName() const = 0;
    /// The context of a purchase.
    PurchaseContext AsEngineAnalytics(bool isFromMapIcon = false) const;
    /// The product has been bought.
    virtual void OnPurchase() { }

    bool IsGoingToShowPopup() const;
    /// True when the overlay is due, which it then records as shown.
    bool HandlePopup();

    void RefreshStatus(bool force);
    void TryToUnlock();

protected:
    /// `configKey` is the first word of the sale's configuration keys.
    explicit RecurringSaleManager(std::string_view configKey);

    virtual ProfileRecurringSale& saved() const = 0;
    virtual Status statusWhileDisabled() const = 0;
    /// Whether the sale would be, or might be, the player's if the clock and the catalogue were there.
    virtual bool isCandidate() const { return canPurchase(); }
    /// Writes a window that begins now into the profile.
    virtual void OpenWindow(DateTime now) = 0;
    virtual void RaiseOnStatusChanged() = 0;

private:
    void Update() override;
    void SetStatus(Status status);
    Status CalculateStatus(bool force);
    void CalculateCurrentSale();

    std::string m_enabledKey;
    std::string m_minimumLevelKey;
    std::string m_everyXLevelKey;
    std::string m_everyDayKey;
    Status m_status = Status::NON_ACTIVE;
};

} // namespace rummage
