/*
 * Shows a snapshot of the standings in a recycling list and pins a copy of the user's row to the
 * top or bottom when the real one is not fully in view. Show takes the snapshot and fills both the
 * list and the pinned copies; Update then only chooses which copy is visible. A changed nickname
 * is written into the snapshot and everything is filled again, without asking the tournament for
 * new standings.
 */
#include "features/events/tournaments/windows/TournamentBoard.h"

#include "app/windows/PopupManager.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/values/Checked.h"
#include "features/events/tournaments/windows/TournamentListElement.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"

#include <algorithm>

namespace rummage {
namespace {

enum class Side { ABOVE, IN_VIEW, BELOW };

Side SideOf(const RecyclingList& list, int index)
{
    // A recycled row may have no cell, and an existing cell may still be cut off by the edge. Both
    // cases fall through to the estimate below.
    if (const Object* cell = list.CellOf(index)) {
        const Rect view = list.viewport().worldRect();
        const Rect row = cell->Get<RectTransform>()->worldRect();
        if (view.min.y < row.min.y && row.max.y < view.max.y)
            return Side::IN_VIEW;
    }
    // Takes rows as equally high, as there may be no cell to measure. In a content of height 1000
    // with 50 rows, row 10 starts at 200; at offset 400 in a viewport of 300 the middle is 550, so
    // the row is above.
    const float rowDepth = list.content().height() * static_cast<float>(index) / static_cast<float>(list.count());
    return rowDepth < list.offset().y + list.viewport().height() / 2 ? Side::ABOVE : Side::BELOW;
}

} // namespace

void TournamentBoard::OnCreate()
{
    m_list = Bind<RecyclingList>("ScrollView");
    m_list->OnCellCreated.Subscribe(this, &TournamentBoard::Listen);
    m_list->OnSetCell.Subscribe(this, &TournamentBoard::Fill);
    m_userElementTop = Bind("UserElementTop");
    m_userElementBottom = Bind("UserElementBottom");
    // The pinned copies are not cells of the list, so OnCellCreated does not reach them.
    Listen(*m_userElementTop);
    Listen(*m_userElementBottom);
}

void TournamentBoard::Listen(Object& row)
{
    row.Get<TournamentListElement>()->OnUserClicked.Subscribe(this, [this] {
        PopupManager::instance().Show("nickname", {this, &TournamentBoard::RefreshUserNickName});
    });
}

void TournamentBoard::Show(const TournamentManager& tournament)
{
    m_tournament = tournament;
    m_players = tournament.GetPlayers();
    const auto user = std::ranges::find(m_players, true, &TournamentPlayer::isUser);
    // The rank serves as the index into the players, so they must come ordered by rank, from 0 and
    // without gaps.
    m_userIndex = user == m_players.end() ? std::nullopt : std::optional(user->rank);
    FillAll();
}

void TournamentBoard::Fill(Object& row, int index)
{
    row.Get<TournamentListElement>()->Show(*m_tournament, At(m_players, index), m_list->viewport());
}

void TournamentBoard::FillAll()
{
    m_list->Reload(Count(m_players));
    if (m_userIndex) {
        Fill(*m_userElementTop, *m_userIndex);
        Fill(*m_userElementBottom, *m_userIndex);
    }
}

void TournamentBoard::RefreshUserNickName()
{
    // Needs a user in the standings; the tap that leads here comes from a row drawn as the user's
    // own.
    At(m_players, m_userIndex.value()).name = Profile::instance().server().nickname;
    FillAll();
}

void TournamentBoard::Update()
{
    // Without a user row the side counts as in view, which hides both copies.
    const Side side = m_userIndex ? SideOf(*m_list, *m_userIndex) : Side::IN_VIEW;
    m_userElementTop->setActive(side == Side::ABOVE);
    m_userElementBottom->setActive(side == Side::BELOW);
}

} // namespace rummage
