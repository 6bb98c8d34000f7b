// The removal of ads at a discount, for 48 hours at a time, for players who still see ads and have never paid.
#pragma once

#include "features/sales/storesales/recurring/RecurringSaleManager.h"

namespace rummage {

class RemoveAdsSaleManager : public RecurringSaleManager, public Singleton<RemoveAdsSaleManager> {
public:
    static constexpr const char* SALE_NAME = "removeAdsSale";
    static constexpr const char* PRODUCT_ID = "removeAdsSale";
    static constexpr TimeSpan DURATION = TimeSpan::FromHours(48);

    RemoveAdsSaleManager() : RecurringSaleManager("removeAdsSale") { }
    void Init() override;

    bool canPurchase() const override;
    std::string productID() const override { return PRODUCT_ID; }
    std::string saleName() const override { return SALE_NAME; }
    void OnPurchase() override { MarkPurchased(); }
    static void MarkPurchased();

private:
    ProfileRecurringSale& saved() const override;
    Status statusWhileDisabled() const override { return Status::NON_ACTIVE; }
    void OpenWindow(DateTime now) override;
};

} // namespace rummage
