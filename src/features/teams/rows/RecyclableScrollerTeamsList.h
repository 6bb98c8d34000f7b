// What a recycling list of team rows shows: the teams found so far, and what every row hands on to the team's popup.
#pragma once

#include "app/windows/Params.h"
#include "engine/core/Callback.h"
#include "features/teams/TeamRecords.h"

#include <vector>

namespace rummage {

class Object;
class RecyclingList;

class RecyclableScrollerTeamsList {
public:
    /// Every row of the list is filled from here.
    void Attach(RecyclingList& list, const Owner& owner);
    void SetData(const std::vector<SearchTeamEntryResponse>& teams, const Params& params = {});
    /// The parameters are the latest call's for the whole list.
    void AddData(const std::vector<SearchTeamEntryResponse>& teams, const Params& params = {});
    /// The parameters stay.
    void ClearData() { m_dataList.clear(); }
    int GetItemCount() const { return static_cast<int>(m_dataList.size()); }
    const SearchTeamEntryResponse& GetItem(int index) const;
    void SetCell(Object& cell, int index) const;

private:
    std::vector<SearchTeamEntryResponse> m_dataList;
    Callback<> m_clickCallback;
    Params m_params;
};

} // namespace rummage
