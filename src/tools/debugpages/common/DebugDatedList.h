// The list of a feature's dated records: a "Sort By" row of Name and Date over a toggle group of their ids. The
// order lives as long as the page; the records are read again at each sort, as the feature may have moved on.
#pragma once

#include "engine/values/DateTime.h"
#include "tools/debugpages/common/DebugTextChoice.h"

namespace rummage {

class DebugDatedList {
public:
    enum class SortOrder { NAME, DATE };

    struct Record {
        std::string id;
        DateTime start;
    };
    using GetRecords = std::function<std::vector<Record>()>;

    /// The order in which the page shows its records first.
    explicit DebugDatedList(SortOrder first) : m_sortOrder(first) { }

    /// By id as text, or by start with the earliest first; records that tie keep their order.
    static std::vector<Record> Sorted(std::vector<Record> records, SortOrder order);

    /// The two rows, the first with a rounded top and the second with a rounded bottom. `pick` hears the chosen id.
    void Create(Object& parent, GetRecords records, DebugTextChoice::GetValue selected, DebugTextChoice::SetValue pick);

    SortOrder sortOrder() const { return m_sortOrder; }
    /// The toggle group, to show its value again after a jump.
    DebugToggleGroupControl* list() const { return m_list.control(); }

private:
    void Sort(SortOrder order);
    std::vector<DebugTextChoice::Option> Options() const;

    SortOrder m_sortOrder;
    GetRecords m_records;
    DebugTextChoice m_list;
};

} // namespace rummage
