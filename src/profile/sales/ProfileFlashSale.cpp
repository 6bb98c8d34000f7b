/*
 * Tracks at most one running flash sale, a purchase count for each sale id and the list of ended
 * sales. SaleStart zeroes the count, OnCurrentSaleBought raises it, and SaleEnd moves the id to
 * the passed list and clears the current one.
 */
#include "profile/sales/ProfileFlashSale.h"

#include "base/Clock.h"
#include "engine/values/Checked.h"
#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void ProfileFlashSale::List(Fields& fields)
{
    fields.RejectNull("purchasedFlashSaleCount");
    fields.RejectNull("passedSales");
    fields.Amount("purchasedFlashSaleCount", m_purchasedFlashSaleCount);
    fields.Add("passedSales", passedSales);
    if (!fields.isSaving() || hasSale())
        fields.Nullable("currentSaleId", currentSaleId);
    // The id must be listed before this test. When loading, hasSale() sees the id just read, and
    // the start date is read only if there is one.
    if (hasSale())
        fields.Permanent("currentSaleStarted", currentSaleStarted);
    fields.Nullable("cachedRemoteData", cachedRemoteData);
}

void ProfileFlashSale::SaleStart(const std::string& saleId)
{
    currentSaleId = saleId;
    currentSaleStarted = Clock::utcNow();
    m_purchasedFlashSaleCount[saleId] = 0;
}

void ProfileFlashSale::SaleEnd()
{
    // Adding an id only once matters to Restart, which erases a single match. With no sale
    // running, nothing is added.
    if (hasSale() && !IsSalePassed(currentSaleId))
        passedSales.push_back(currentSaleId);
    currentSaleId.clear();
    currentSaleStarted = {};
}

void ProfileFlashSale::OnCurrentSaleBought()
{
    if (hasSale())
        CountOne(m_purchasedFlashSaleCount[currentSaleId]);
}

int ProfileFlashSale::SaleBought(const std::string& saleId) const
{
    const auto count = m_purchasedFlashSaleCount.find(saleId);
    return count == m_purchasedFlashSaleCount.end() ? 0 : count->second;
}

bool ProfileFlashSale::IsSalePassed(std::string_view saleId) const
{
    return std::ranges::find(passedSales, saleId) != passedSales.end();
}

void ProfileFlashSale::Restart(const std::string& saleId)
{
    // Clears the sale's history only; it becomes current again through SaleStart.
    m_purchasedFlashSaleCount[saleId] = 0;
    if (const auto passed = std::ranges::find(passedSales, saleId); passed != passedSales.end())
        passedSales.erase(passed);
}

} // namespace rummage
