/*
 * Shows a snapshot of standings in a recycling list and pins a copy of the user's row while the
 * real one is out of view. Show copies the rows and finds the user, then FillAll reloads the list,
 * which asks Fill for rows by index. Both pinned rows are filled at the same time, and Update
 * merely picks which of them is active. Taps come back through the events that Listen subscribes
 * to.
 */
#include "features/events/common/StandingsBoard.h"

#include "app/windows/PopupManager.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/values/Checked.h"
#include "features/events/common/StandingsListElement.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"

namespace rummage {
namespace {

enum class Side { ABOVE, IN_VIEW, BELOW };

Side SideOf(const RecyclingList& list, int index)
{
    // The list recycles its cells, so a row far out of view may have none. Such a row, like one
    // that an edge cuts, is placed by its estimated depth.
    if (const Object* cell = list.CellOf(index)) {
        const Rect view = list.viewport().worldRect();
        const Rect row = cell->Get<RectTransform>()->worldRect();
        if (view.min.y < row.min.y && row.max.y < view.max.y)
            return Side::IN_VIEW;
    }
    // Takes rows to be equally high. With 10 rows in 1000 units, row 7 lies at 700; at offset 200
    // in a viewport 400 high the middle is 400, so the row is BELOW.
    const float rowDepth = list.content().height() * static_cast<float>(index) / static_cast<float>(list.count());
    return rowDepth < list.offset().y + list.viewport().height() / 2 ? Side::ABOVE : Side::BELOW;
}

} // namespace

void StandingsBoard::OnCreate()
{
    m_list = Bind<RecyclingList>("ScrollView");
    m_list->OnCellCreated.Subscribe(this, &StandingsBoard::Listen);
    m_list->OnSetCell.Subscribe(this, &StandingsBoard::Fill);
    m_userElementTop = Bind("UserElementTop");
    m_userElementBottom = Bind("UserElementBottom");
    Listen(*m_userElementTop);
    Listen(*m_userElementBottom);
}

void StandingsBoard::Listen(Object& row)
{
    StandingsListElement& element = *row.Get<StandingsListElement>();
    // Cells created after setOnRowClicked pick up the handler's state here; that method updates
    // the ones that already exist.
    element.setOthersClickable(bool(m_onRowClicked));
    element.OnUserClicked.Subscribe(this, [this] {
        // Looks the user up at the time of the tap, so the handler gets the row of the latest
        // Show.
        if (m_onRowClicked)
            return m_onRowClicked(At(m_players, m_userIndex.value()));
        PopupManager::instance().Show("nickname", {this, &StandingsBoard::RefreshUserNickName});
    });
    element.OnOtherClicked.Subscribe(this, [this](const StandingsRow& player) {
        if (m_onRowClicked)
            m_onRowClicked(player);
    });
}

void StandingsBoard::setOnRowClicked(std::function<void(const StandingsRow&)> onRowClicked)
{
    m_onRowClicked = std::move(onRowClicked);
    for (StandingsListElement* element : object().GetAllInChildren<StandingsListElement>())
        element->setOthersClickable(bool(m_onRowClicked));
}

void StandingsBoard::Show(const Standings& standings)
{
    m_players = standings.GetPlayers();
    m_userIndex = UserRankIn(m_players);
    FillAll();
}

void StandingsBoard::Fill(Object& row, int index)
{
    row.Get<StandingsListElement>()->Show(At(m_players, index), m_list->viewport());
}

void StandingsBoard::FillAll()
{
    m_list->Reload(Count(m_players));
    if (m_userIndex) {
        Fill(*m_userElementTop, *m_userIndex);
        Fill(*m_userElementBottom, *m_userIndex);
    }
}

void StandingsBoard::RefreshUserNickName()
{
    // Changes the name in the snapshot without ranking again: RankRows puts the user ahead of
    // equal scores whatever the name.
    At(m_players, m_userIndex.value()).name = Profile::instance().server().nickname;
    FillAll();
}

void StandingsBoard::Update()
{
    // A user who is not on the board counts as in view, which hides both pinned rows.
    const Side side = m_userIndex ? SideOf(*m_list, *m_userIndex) : Side::IN_VIEW;
    m_userElementTop->setActive(side == Side::ABOVE);
    m_userElementBottom->setActive(side == Side::BELOW);
}

} // namespace rummage
