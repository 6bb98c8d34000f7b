// The store-wide sale that adds coins to every pack.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// Where a sale came from: a weekly slot of the built-in list, the configuration, or the debug menu.
NAMED_ENUM(GeneralStoreSaleType, NONE, PRE_DEFINED, CONFIG, DEBUG);

/// Dates are server universal time.
class ProfileGeneralStoreSale final : public ProfileEntry {
public:
    static constexpr size_t SALES_QUEUE_LIMIT = 5;

    bool shouldShowSalePopup = false;
    int purchasesLimit = 0;
    int percentMoreCoins = 0;
    std::string currentSaleId;
    GeneralStoreSaleType saleType{};
    DateTime startTime;
    DateTime endTime;
    bool isSaleRunning = false;

    void StartSale(const std::string& id, GeneralStoreSaleType type, DateTime start, DateTime end, int percent);
    /// Whether the sale is one of the last few started.
    bool WasSaleStarted(std::string_view id) const;

private:
    void List(Fields& fields) override;

    std::vector<std::string> m_lastStartedSales; ///< Oldest first.
};

} // namespace rummage
