#include "base/SlotList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace rummage {

SlotNames::SlotNames(std::string_view listName, std::initializer_list<std::string_view> order)
    : m_listName(listName), m_order(order)
{
}

std::optional<size_t> SlotNames::IndexOf(std::string_view slot) const
{
    const auto found = std::ranges::find(m_order, slot);
    if (found != m_order.end())
        return found - m_order.begin();
    Log::Error("[SlotList] {} has no slot \"{}\"", m_listName, slot);
    return std::nullopt;
}

void SlotNames::ReportTaken(std::string_view slot) const
{
    Log::Error("[SlotList] The slot \"{}\" of {} is filled twice", slot, m_listName);
}

} // namespace rummage
