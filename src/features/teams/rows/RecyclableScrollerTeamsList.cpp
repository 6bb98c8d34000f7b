/*
 * Holds the teams for a recycling list and fills a cell whenever the list asks for an index. New
 * data does not redraw anything by itself; cells read it on their next SetCell.
 */
#include "features/teams/rows/RecyclableScrollerTeamsList.h"

#include "engine/ui/controls/RecyclingList.h"
#include "engine/values/Checked.h"
#include "features/teams/rows/TeamListElement.h"

namespace rummage {

// The handler captures this object, which must therefore live as long as the owner's subscription.
void RecyclableScrollerTeamsList::Attach(RecyclingList& list, const Owner& owner)
{
    list.OnSetCell.Subscribe(owner, [this](Object& cell, int index) { SetCell(cell, index); });
}

void RecyclableScrollerTeamsList::SetData(const std::vector<SearchTeamEntryResponse>& teams, const Params& params)
{
    m_dataList = teams;
    m_params = params;
}

void RecyclableScrollerTeamsList::AddData(const std::vector<SearchTeamEntryResponse>& teams, const Params& params)
{
    // Appends without looking for duplicates, so a team passed twice gets two rows.
    m_dataList.insert(m_dataList.end(), teams.begin(), teams.end());
    m_params = params;
}

const SearchTeamEntryResponse& RecyclableScrollerTeamsList::GetItem(int index) const
{
    return At(m_dataList, index);
}

void RecyclableScrollerTeamsList::SetCell(Object& cell, int index) const
{
    cell.Get<TeamListElement>()->ConfigureCell(GetItem(index), m_clickCallback, m_params);
}

} // namespace rummage
