#include "tools/debugpages/common/DebugDatedList.h"

#include "tools/debugmenu/controls/DebugRadioButtonsControl.h"

#include <algorithm>

namespace rummage {

std::vector<DebugDatedList::Record> DebugDatedList::Sorted(std::vector<Record> records, SortOrder order)
{
    if (order == SortOrder::NAME)
        std::ranges::stable_sort(records, {}, &Record::id);
    else
        std::ranges::stable_sort(records, {}, &Record::start);
    return records;
}

void DebugDatedList::Create(
    Object& parent, GetRecords records, DebugTextChoice::GetValue selected, DebugTextChoice::SetValue pick)
{
    m_records = std::move(records);
    DebugRadioButtonsControl::Create(
        parent, "Sort By", {{"Name", "Date"}, {static_cast<int>(SortOrder::NAME), static_cast<int>(SortOrder::DATE)}},
        [this] { return static_cast<int>(m_sortOrder); }, [this](int order) { Sort(static_cast<SortOrder>(order)); },
        true, false);
    m_list = DebugTextChoice::Create(parent, Options(), std::move(selected), std::move(pick), false, true);
}

void DebugDatedList::Sort(SortOrder order)
{
    m_sortOrder = order;
    m_list.SetContent(Options());
}

std::vector<DebugTextChoice::Option> DebugDatedList::Options() const
{
    std::vector<std::string> ids;
    for (const Record& record : Sorted(m_records(), m_sortOrder))
        ids.push_back(record.id);
    return DebugTextChoice::TitleCased(ids);
}

} // namespace rummage
