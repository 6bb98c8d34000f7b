/*
 * Fetches the community rankings, keeps the replies for a while and shows them as recycled lists,
 * pinned copies of the player's own row and three leaders. A tap goes through OnButtonClicked to
 * OpenPlayers or OpenTeams, which fill from the shared cache or ask the manager and fill when the
 * reply comes. The ranking chosen last, held in m_ranking, decides whether a late reply may touch
 * the list and which list and panel the helpers use. Update ages the caches and picks the pinned
 * copy to show. Init must run before Refresh or a tap, as it binds the lists they reload.
 */
#include "features/events/holiday/community/CommunityCollectionLeaderboardsPanel.h"

#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/values/Checked.h"
#include "features/events/holiday/community/CommunityCollectionLeaderboardsRows.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "features/leaderboards/LeaderboardsManager.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/social/ProfileTeams.h"
#include "social/TeamBadgeElement.h"

#include <algorithm>

namespace rummage {
namespace {

using Manager = CommunityCollectionManager;
using Ranking = CommunityCollectionLeaderboardsPanel::Ranking;

/// The place shown on the pinned copies of a player whom the server did not rank.
constexpr int UNRANKED_PLACE = CommunityLeaderboardsRow::MAX_LEADERBOARDS_ITEMS + 1;
// Child names under LeaderboardsHallOfFame, in the order of the world ranking: index 0 is its
// first entry.
constexpr const char* HALL_OF_FAME[] = {"FirstPlace", "SecondPlace", "ThirdPlace"};

// The optional is tested first because the ages start at 0 and keep counting before any reply has
// come. An empty ranking still counts as a reply, and at exactly 60 seconds it is stale.
template <class Entries>
bool IsFresh(const std::optional<Entries>& cache, float age)
{
    return cache && age < CommunityCollectionLeaderboardsPanel::CACHE_SECONDS;
}

/// The player as this device knows them, for the end of a ranking that left them out.
GameLeaderboardsHolidayEntryResponse OwnEntry()
{
    const ReadTeamResponse& team = TeamsManager::instance().myTeamDetails();
    const int teamId = Profile::instance().teams().teamId;
    // The score is left unset, and both places that show this entry pass false for the score. Team
    // fields are zeroed without a team, so details still held by TeamsManager cannot leak into the
    // row.
    return {.user_light_id = Profile::instance().teams().userLightId,
        .nick = Profile::instance().server().nickname,
        .team_id = teamId,
        .team_name = teamId != 0 ? team.team_name : std::string(),
        .team_badge = teamId != 0 ? team.badge : 0,
        .team_league = teamId != 0 ? team.team_league : 0};
}

} // namespace

void CommunityCollectionLeaderboardsPanel::Init()
{
    for (Button* button : object().GetAllInChildren<Button>()) {
        // Rows subscribe to their own buttons in OnCreate, so handling them here too would answer
        // one tap twice.
        if (button->object().GetInParents<CommunityLeaderboardsRow>())
            continue;
        button->OnClick.Subscribe(this, [this, name = button->object().name()] { OnButtonClicked(name); });
    }
    m_playersList = Bind<RecyclingList>("ListPanelPlayers/ScrollView");
    m_teamsList = Bind<RecyclingList>("ListPanelTeams/ScrollView");
    for (RecyclingList* list : {m_playersList.get(), m_teamsList.get()}) {
        // Wiring belongs to the cell and is done once on creation; the entry it shows changes with
        // each OnSetCell.
        list->OnCellCreated.Subscribe(this, [this, list](Object& cell) {
            CommunityLeaderboardsRow& row = *cell.Get<CommunityLeaderboardsRow>();
            row.setVisibleBoundary(list->viewport());
            row.setOnClicked([this](CommunityLeaderboardsRow& opened) { HideOtherOptions(opened); });
        });
    }
    m_playersList->OnSetCell.Subscribe(this, [this](Object& cell, int index) {
        // An empty m_ownIndex equals no index, so this is true just for the entry that FillPlayers
        // appended. That row hides its score.
        const bool isAppendedOwn = m_ownIndex == index && !m_ownIsRanked;
        cell.Get<LeaderboardsPlayerCommunityListElement>()->RefreshElement(
            At(m_players, index), index + 1, !isAppendedOwn);
    });
    m_teamsList->OnSetCell.Subscribe(this, [this](Object& cell, int index) {
        cell.Get<LeaderboardsTeamCommunityListElement>()->RefreshElement(At(m_teams, index), index + 1);
    });
    // Has to follow the binding above, because it ends in ClearListPanels, which reloads both
    // lists.
    InnerRefresh();
    Bind("Leaderboards")->setActive(false);
    Bind("BottomBarPanel")->setActive(false);
}

void CommunityCollectionLeaderboardsPanel::Refresh()
{
    // Runs even when offline, so old rows never outlive a refresh. An unfolded panel then returns
    // to the world players, whichever tab was open.
    InnerRefresh();
    if (LeaderboardsManager::instance().status() != LeaderboardsManager::Status::OFFLINE && m_showFullLeaderboards)
        ClickTab(true);
}

// One handler serves the panel's buttons and tells them apart by object name, so renaming a button
// in the layout silently disconnects it.
void CommunityCollectionLeaderboardsPanel::OnButtonClicked(const std::string& name)
{
    if (PopupManager::instance().showing() || BusyOverlay::instance().showing())
        return;
    if (name == "ShowMoreButton" || name == "ExitButton") {
        m_showFullLeaderboards = name == "ShowMoreButton";
        Bind("ShowMoreButton")->setActive(!m_showFullLeaderboards);
        Bind("LeaderboardsHallOfFame")->setActive(!m_showFullLeaderboards);
        Bind("BottomBarPanel")->setActive(m_showFullLeaderboards);
        Bind("Leaderboards")->setActive(m_showFullLeaderboards);
        // Folding resets the ranking to NONE, which keeps a reply still on its way from filling
        // the hidden list.
        if (m_showFullLeaderboards)
            ClickTab(true);
        else
            InnerRefresh();
    } else if (name == "LeftTab" || name == "RightTab") {
        ClickTab(name == "LeftTab");
    } else if (name == "GlobalButton" || name == "LocalButton") {
        // Needed to switch off the other button: OpenPlayers turns its own button on but does not
        // touch its neighbour.
        InnerRefresh();
        OpenPlayers(name == "LocalButton");
    }
}

// Tabs and lists

void CommunityCollectionLeaderboardsPanel::InnerRefresh()
{
    Bind("SubHeader")->setActive(false);
    Bind("ListPanelPlayers")->setActive(false);
    Bind("ListPanelTeams")->setActive(false);
    for (const std::string_view button : {"GlobalButton", "LocalButton"}) {
        Bind(std::string(button) + "/ButtonOff")->setActive(true);
        Bind(std::string(button) + "/ButtonOn")->setActive(false);
    }
    // With NONE no pending reply matches, so none fills a list, and UpdatePinned returns early.
    m_ranking = Ranking::NONE;
    ClearListPanels();
}

// When the manager is offline the lists stay empty and the tabs keep their previous look.
// Otherwise the players tab starts with the world ranking.
void CommunityCollectionLeaderboardsPanel::ClickTab(bool players)
{
    InnerRefresh();
    if (Manager::instance().status() == Manager::Status::OFFLINE)
        return;
    Bind("LeftTab/TabOn")->setActive(players);
    Bind("LeftTab/TabOff")->setActive(!players);
    Bind("RightTab/TabOn")->setActive(!players);
    Bind("RightTab/TabOff")->setActive(players);
    if (players)
        OpenPlayers(false);
    else
        OpenTeams();
}

void CommunityCollectionLeaderboardsPanel::OpenPlayers(bool local)
{
    Bind("SubHeader")->setActive(true);
    Bind("ListPanelPlayers")->setActive(true);
    const std::string button = local ? "LocalButton" : "GlobalButton";
    Bind(button + "/ButtonOn")->setActive(true);
    Bind(button + "/ButtonOff")->setActive(false);
    ClearListPanels();
    const Ranking ranking = local ? Ranking::LOCAL : Ranking::GLOBAL;
    // Set before any filling, since FillPinned, shownList and listPanel read it to find their
    // targets.
    m_ranking = ranking;
    Caches& caches = *s_caches;
    auto& cache = local ? caches.localPlayers : caches.globalPlayers;
    if (IsFresh(cache, local ? caches.localAge : caches.globalAge)) {
        FillPlayers(*cache);
        if (!local)
            FillHallOfFame();
        return;
    }
    // A reply always refreshes its cache, and its list only while its ranking is still the one chosen.
    Manager::instance().GameLeaderboardsPlayers(
        [this, ranking](bool success, const std::vector<GameLeaderboardsHolidayEntryResponse>& entries) {
            // Suppose the world ranking is requested and the player switches to the local one
            // before the reply. The reply is then stored with age 0 and fills the hall of fame,
            // while the local list stays as it is.
            Caches& replies = *s_caches;
            if (success) {
                (ranking == Ranking::LOCAL ? replies.localPlayers : replies.globalPlayers) = entries;
                (ranking == Ranking::LOCAL ? replies.localAge : replies.globalAge) = 0;
            }
            // Done after a failure too: it then draws from the last world reply, however old, or
            // changes nothing if there was none.
            if (ranking == Ranking::GLOBAL)
                FillHallOfFame();
            if (success && m_ranking == ranking)
                FillPlayers(entries);
        },
        local);
}

void CommunityCollectionLeaderboardsPanel::OpenTeams()
{
    Bind("ListPanelTeams")->setActive(true);
    ClearListPanels();
    m_ranking = Ranking::TEAMS;
    Caches& caches = *s_caches;
    if (IsFresh(caches.teams, caches.teamsAge))
        return FillTeams(*caches.teams);
    Manager::instance().GameLeaderboardsTeams(
        [this](bool success, const std::vector<GameLeaderboardsHolidayTeamsEntryResponse>& entries) {
            // A failure leaves the list blank without EmptyText, which is reserved for a reply
            // that really holds no teams.
            if (!success)
                return;
            s_caches->teams = entries;
            s_caches->teamsAge = 0;
            if (m_ranking == Ranking::TEAMS)
                FillTeams(entries);
        });
}

// Takes its own copy because the player may be appended below, and that entry must not end up in
// the shared cache.
void CommunityCollectionLeaderboardsPanel::FillPlayers(std::vector<GameLeaderboardsHolidayEntryResponse> entries)
{
    ClearListPanels();
    const int ownId = Profile::instance().teams().userLightId;
    // An id of 0 matches nobody, so a player without an id is treated as unranked.
    const auto own = std::ranges::find_if(
        entries, [ownId](const auto& entry) { return ownId != 0 && entry.user_light_id == ownId; });
    m_ownIsRanked = own != entries.end();
    // Taken before push_back, which may invalidate the iterator. When nothing was found this
    // equals the old size, exactly where the own entry is about to go: with 3 entries the index is
    // 3 and the list grows to 4.
    m_ownIndex = int(own - entries.begin());
    if (!m_ownIsRanked)
        entries.push_back(OwnEntry());
    m_players = std::move(entries);
    // An own entry at index 4 is pinned with place 5. An unranked player gets 201, which the row
    // prints as "+200".
    FillPinned(m_ownIsRanked ? *m_ownIndex + 1 : UNRANKED_PLACE);
    // Comes last, as the cells read m_players and m_ownIndex while they are being set.
    m_playersList->Reload(Count(m_players));
}

// Unlike the players' ranking, a missing own team is not appended: m_ownIndex stays empty and no
// row is pinned.
void CommunityCollectionLeaderboardsPanel::FillTeams(std::vector<GameLeaderboardsHolidayTeamsEntryResponse> entries)
{
    ClearListPanels();
    const int ownTeam = Profile::instance().teams().teamId;
    const auto own = std::ranges::find_if(
        entries, [ownTeam](const auto& entry) { return ownTeam != 0 && entry.team_id == ownTeam; });
    m_teams = std::move(entries);
    if (own != m_teams.end()) {
        m_ownIsRanked = true;
        m_ownIndex = int(own - m_teams.begin());
        FillPinned(*m_ownIndex + 1);
    }
    m_teamsList->Reload(Count(m_teams));
    Bind("ListPanelTeams/EmptyText")->setActive(m_teams.empty());
}

// Fills both copies but shows neither; UpdatePinned turns one on when needed. Requires m_ownIndex
// to hold a value and the entries to be stored already.
void CommunityCollectionLeaderboardsPanel::FillPinned(int rank)
{
    const std::string panel = listPanel();
    for (const std::string_view edge : {"UserElementTopContainer", "UserElementBottomContainer"}) {
        Object& pinned = *Bind(panel + "/" + std::string(edge) + "/Row");
        if (m_ranking == Ranking::TEAMS) {
            pinned.Get<LeaderboardsTeamCommunityListElement>()->RefreshElement(At(m_teams, *m_ownIndex), rank);
        } else {
            pinned.Get<LeaderboardsPlayerCommunityListElement>()->RefreshElement(
                At(m_players, *m_ownIndex), rank, m_ownIsRanked);
        }
        // Pinned rows are not cells of the list, so OnCellCreated never wires them and it has to
        // happen here.
        pinned.Get<CommunityLeaderboardsRow>()->setVisibleBoundary(shownList().viewport());
        pinned.Get<CommunityLeaderboardsRow>()->setOnClicked(
            [this](CommunityLeaderboardsRow& opened) { HideOtherOptions(opened); });
    }
}

// Resetting m_ownIndex matters as much as hiding the rows, since UpdatePinned would otherwise
// switch a pinned copy on again. Both panels are cleared because the ranking may just have
// changed.
void CommunityCollectionLeaderboardsPanel::ClearListPanels()
{
    m_players.clear();
    m_teams.clear();
    m_ownIndex.reset();
    m_ownIsRanked = false;
    m_playersList->Reload(0);
    m_teamsList->Reload(0);
    Bind("ListPanelTeams/EmptyText")->setActive(false);
    for (const std::string_view panel : {"ListPanelPlayers", "ListPanelTeams"}) {
        for (const std::string_view edge : {"UserElementTopContainer", "UserElementBottomContainer"})
            Bind(std::string(panel) + "/" + std::string(edge) + "/Row")->setActive(false);
    }
}

void CommunityCollectionLeaderboardsPanel::HideOtherOptions(CommunityLeaderboardsRow& opened)
{
    // The search covers pinned copies as well as cells, so opening the choice on one copy of the
    // own row closes it on the other.
    for (CommunityLeaderboardsRow* row : object().GetAllInChildren<CommunityLeaderboardsRow>()) {
        if (row != &opened)
            row->HideActionOptions();
    }
}

RecyclingList& CommunityCollectionLeaderboardsPanel::shownList() const
{
    // NONE falls back to the players here and in listPanel; the two must agree, because
    // UpdatePinned measures one and toggles rows in the other.
    return m_ranking == Ranking::TEAMS ? *m_teamsList : *m_playersList;
}

std::string CommunityCollectionLeaderboardsPanel::listPanel() const
{
    return m_ranking == Ranking::TEAMS ? "ListPanelTeams" : "ListPanelPlayers";
}

// The hall of fame

void CommunityCollectionLeaderboardsPanel::GetTopThreePlayersGlobalOnly()
{
    // Leaves m_ranking and the lists alone. The reply goes into the same cache as the full world
    // ranking, so unfolding soon afterwards needs no second request.
    Caches& caches = *s_caches;
    if (IsFresh(caches.globalPlayers, caches.globalAge))
        return FillHallOfFame();
    Manager::instance().GameLeaderboardsPlayers(
        [this](bool success, const std::vector<GameLeaderboardsHolidayEntryResponse>& entries) {
            if (success) {
                s_caches->globalPlayers = entries;
                s_caches->globalAge = 0;
            }
            FillHallOfFame();
        },
        false);
}

void CommunityCollectionLeaderboardsPanel::FillHallOfFame()
{
    const auto& cache = s_caches->globalPlayers;
    if (!cache)
        return;
    // With only two entries the loop stops after SecondPlace, and the third stand keeps what it
    // showed.
    for (size_t place = 0; place < std::min(cache->size(), std::size(HALL_OF_FAME)); ++place)
        InitLeader(*Bind(std::string("LeaderboardsHallOfFame/") + HALL_OF_FAME[place]), (*cache)[place]);
}

void CommunityCollectionLeaderboardsPanel::InitLeader(Object& leader, const GameLeaderboardsHolidayEntryResponse& entry)
{
    leader.Find("PlayerNameText")
        ->Get<Text>()
        ->setText(LeaderboardsManager::GetTheRelevantName(entry.nick, entry.user_light_id));
    leader.Find("ScoreText")->Get<Text>()->setText(std::to_string(entry.score));
    const bool inTeam = entry.team_id != 0;
    leader.Find("TeamNameText")->setActive(inTeam);
    leader.Find("TeamNameText")->Get<Text>()->setText(entry.team_name);
    Object& badge = *leader.Find("TeamBadgeElement");
    badge.setActive(inTeam);
    // The second argument is 0 here, whereas the list rows pass the team's league.
    badge.Get<TeamBadgeElement>()->Init(inTeam ? entry.team_badge : 0, 0);
}

// Every frame

void CommunityCollectionLeaderboardsPanel::Update()
{
    const float dt = Time::unscaledDeltaTime();
    Caches& caches = *s_caches;
    // Ages grow only while some panel is being updated, so time spent elsewhere does not make a
    // reply stale.
    caches.globalAge += dt;
    caches.localAge += dt;
    caches.teamsAge += dt;
    UpdatePinned();
}

void CommunityCollectionLeaderboardsPanel::UpdatePinned()
{
    if (!m_ownIndex || m_ranking == Ranking::NONE)
        return;
    const RecyclingList& list = shownList();
    const int index = *m_ownIndex;
    bool above = false;
    bool inView = false;
    if (const Object* cell = list.CellOf(index)) {
        const Rect view = list.viewport().worldRect();
        const Rect row = cell->Get<RectTransform>()->worldRect();
        // Both edges must lie inside the view, so a row cut by the edge still has its pinned copy
        // shown.
        inView = view.min.y < row.min.y && row.max.y < view.max.y;
        above = row.center().y > view.center().y;
    } else {
        // No cell holds the row now, so its depth is estimated from equal row heights. With 100
        // rows in a content height of 10000, index 80 lies at 8000; with an offset of 0 and a
        // viewport height of 1000 the middle is 500, so the row is below. The max avoids dividing
        // by zero.
        const float rowDepth = list.content().height() * float(index) / float(std::max(1, list.count()));
        above = rowDepth < list.offset().y + list.viewport().height() / 2;
    }
    const std::string panel = listPanel();
    Bind(panel + "/UserElementTopContainer/Row")->setActive(!inView && above);
    Bind(panel + "/UserElementBottomContainer/Row")->setActive(!inView && !above);
}

} // namespace rummage
