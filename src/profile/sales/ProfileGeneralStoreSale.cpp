/*
 * Holds the single store-wide sale and a short memory of the ids started. StartSale replaces the
 * current sale but leaves purchasesLimit alone, and WasSaleStarted searches only the memory, so an
 * id started once is forgotten after five later starts.
 */
#include "profile/sales/ProfileGeneralStoreSale.h"

#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void ProfileGeneralStoreSale::List(Fields& fields)
{
    fields.Add("shouldShowSalePopup", shouldShowSalePopup);
    fields.Add("purchasesLimit", purchasesLimit);
    fields.Add("percentMoreCoins", percentMoreCoins);
    fields.Add("currentSaleId", currentSaleId);
    fields.Add("saleType", saleType);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("isSaleRunning", isSaleRunning);
    fields.RejectNull("lastStartedSales");
    fields.Nullable("lastStartedSales", m_lastStartedSales);
}

void ProfileGeneralStoreSale::StartSale(
    const std::string& id, GeneralStoreSaleType type, DateTime start, DateTime end, int percent)
{
    currentSaleId = id;
    saleType = type;
    startTime = start;
    endTime = end;
    percentMoreCoins = percent;
    isSaleRunning = true;
    shouldShowSalePopup = true;

    m_lastStartedSales.push_back(id);
    // With six ids, end() - 5 is the second, so only the oldest goes; a longer loaded list is cut
    // in one step. Without the size test, a short list would put that iterator before begin().
    if (m_lastStartedSales.size() > SALES_QUEUE_LIMIT)
        m_lastStartedSales.erase(m_lastStartedSales.begin(), m_lastStartedSales.end() - SALES_QUEUE_LIMIT);
}

bool ProfileGeneralStoreSale::WasSaleStarted(std::string_view id) const
{
    return std::ranges::find(m_lastStartedSales, id) != m_lastStartedSales.end();
}

} // namespace rummage
