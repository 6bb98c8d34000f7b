// The running flash sale, the ones that have passed, and how often each was bought.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileFlashSale final : public ProfileEntry {
public:
    std::vector<std::string> passedSales;
    std::string currentSaleId;    ///< Empty for none.
    DateTime currentSaleStarted;  ///< Server universal time.
    std::string cachedRemoteData; ///< The remote definitions last received, as JSON text.

    bool hasSale() const { return !currentSaleId.empty(); }
    /// Starts the sale now, with no purchases.
    void SaleStart(const std::string& saleId);
    void SaleEnd();
    void OnCurrentSaleBought();
    /// How often the running sale was bought; 0 when there is none.
    int CurrentSaleBought() const { return hasSale() ? SaleBought(currentSaleId) : 0; }
    int SaleBought(const std::string& saleId) const;
    bool IsSalePassed(std::string_view saleId) const;
    void CacheRemoteData(std::string remoteData) { cachedRemoteData = std::move(remoteData); }
    /// Lets a sale run again.
    void Restart(const std::string& saleId);

private:
    void List(Fields& fields) override;

    std::map<std::string, int> m_purchasedFlashSaleCount;
};

} // namespace rummage
