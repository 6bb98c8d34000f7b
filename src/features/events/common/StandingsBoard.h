// The scrolling board of a feature's standings, on the piece that gives it "ScrollView" and the pinned rows
// "UserElementTop" and "UserElementBottom". While the user's row is out of view, a copy of it is pinned to the nearer
// edge; a tap on either edits the nickname, unless the board is given a handler for taps on every row.
#pragma once

#include "engine/scene/Component.h"
#include "features/events/common/Standings.h"

#include <functional>
#include <optional>
#include <vector>

namespace rummage {

class RecyclingList;

class StandingsBoard : public Component {
public:
    /// The standings of this moment, which stay as they are until the next call.
    void Show(const Standings& standings);
    /// Hears a tap on any row, the user's too, in place of the nickname popup.
    void setOnRowClicked(std::function<void(const StandingsRow&)> onRowClicked);

private:
    void OnCreate() override;
    void Update() override;
    void Listen(Object& row);
    void Fill(Object& row, int index);
    void FillAll();
    void RefreshUserNickName();

    std::function<void(const StandingsRow&)> m_onRowClicked;
    std::vector<StandingsRow> m_players;
    std::optional<int> m_userIndex;
    Ref<RecyclingList> m_list;
    Ref<Object> m_userElementTop;
    Ref<Object> m_userElementBottom;
};

} // namespace rummage
