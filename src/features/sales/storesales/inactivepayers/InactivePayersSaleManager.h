// A bundle for players who have paid before and then stopped. How long ago that was and the player's habit choose the
// product as a window opens; any purchase ends the window.
#pragma once

#include "features/sales/storesales/recurring/RecurringSaleManager.h"
#include "profile/sales/ProfileStoreOffers.h"

namespace rummage {

class InactivePayersSaleManager : public RecurringSaleManager, public Singleton<InactivePayersSaleManager> {
public:
    using SaleType = InactivePayersSaleType;

    static constexpr std::string_view PRODUCT_ID_PREFIX = "inactivePayersSale";
    /// A store tile laid out with this product id is the sale's, and sells `currentProductID`.
    static constexpr std::string_view DEFAULT_PRODUCT_ID = "inactivePayersSaleA1";

    InactivePayersSaleManager() : RecurringSaleManager("inactivePayersSale") { }

    /// What a window that opened now would be.
    static SaleType currentSaleType();
    /// Of the running or the last window.
    static std::string currentProductID();
    static std::string currentSaleName();
    static bool IsInactivePayersProduct(std::string_view productId) { return productId.starts_with(PRODUCT_ID_PREFIX); }

    bool canPurchase() const override { return currentSaleType() != SaleType::NONE; }
    std::string productID() const override { return currentProductID(); }
    std::string saleName() const override { return currentSaleName(); }

private:
    ProfileRecurringSale& saved() const override;
    Status statusWhileDisabled() const override { return Status::LOCKED; }
    bool isCandidate() const override;
    void OpenWindow(DateTime now) override;
};

} // namespace rummage
