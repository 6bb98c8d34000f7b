/*
 * Shows the season's ranking of players or teams and keeps it current while the tab is in view.
 * Select, arriving at the tab, the timer and the change of month all lead to Refresh, which asks
 * for the chosen board only when online and selected. The reply is turned into rows, ranked and
 * shown by ShowRows. One flag allows a single request at a time, and the countdown to the season's
 * end runs on its own.
 */
#include "features/leaderboards/LeaderboardsPanel.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/RecyclingList.h"
#include "features/events/common/Countdown.h"
#include "features/events/common/StandingsBoard.h"
#include "features/leaderboards/LeaderboardsManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/social/ProfileTeams.h"
#include "social/profiles/PublicPlayerProfileManager.h"

#include <algorithm>

namespace rummage {
namespace {

/// Seconds between asking again while the tab is in view.
constexpr auto REASK = static_cast<float>(LeaderboardsManager::REFRESH_INTERVAL.totalSeconds());

StandingsRow RowOf(const LeaderboardsPlayerEntry& entry)
{
    return {.name = LeaderboardsManager::GetTheRelevantName(entry.nick, entry.user_light_id),
        .score = entry.score,
        .avatarId = entry.avatar,
        .frameId = entry.frame,
        .isGolden = entry.season_pass,
        .userLightId = entry.user_light_id};
}

StandingsRow RowOf(const LeaderboardsTeamEntry& entry)
{
    // Id 0 stands for no team, so a player without one does not match a row that lacks an id. The
    // badge is raised to at least 1.
    return {.name = entry.team_name,
        .score = entry.score,
        .isUser = entry.team_id != 0 && entry.team_id == Profile::instance().teams().teamId,
        .teamBadge = std::max(1, entry.team_badge),
        .teamLeague = entry.team_league};
}

/// The server's board with the player's own row as this device counts it, which may be ahead of the server's.
std::vector<StandingsRow> PlayerRows(const std::vector<LeaderboardsPlayerEntry>& board)
{
    const int ownId = Profile::instance().teams().userLightId;
    std::vector<StandingsRow> rows;
    for (const LeaderboardsPlayerEntry& entry : board) {
        // The server's copy of the player's row is left out, since a fresh one is added below.
        // With a server score of 12 and 14 medals counted here, the board shows a single row with
        // 14. While the own id is 0 nothing can be matched and every row stays.
        if (entry.user_light_id != ownId || ownId == 0)
            rows.push_back(RowOf(entry));
    }
    StandingsRow own = RowOf(LeaderboardsPlayerEntry{.user_light_id = ownId,
        .avatar = Profile::instance().server().avatarId(),
        .score = LeaderboardsManager::instance().medals()});
    // RowOf does not mark player rows, so the own one is marked here.
    own.isUser = true;
    rows.push_back(std::move(own));
    return rows;
}

} // namespace

void LeaderboardsPanel::Init()
{
    // Bound first, because Select at the end of Init already shows rows on it.
    m_standings = Bind<StandingsBoard>("Leaderboard");
    m_standings->setOnRowClicked([this](const StandingsRow& row) { OnRowClicked(row); });
    RegisterButtons({this, &LeaderboardsPanel::OnButtonClicked});
    const Ref<Countdown> season = Bind<Countdown>("SeasonText");
    season->ShowAs([](TimeSpan left) {
        return StringManager::FormatString("leaderboardsSeasonEnds", TimeUtils::FormatTimeSpanMedium(left));
    });
    // The time left is worked out from the current month on each call, so after the month turns it
    // counts towards the next end.
    season->Follow([] {
        const DateTime now = Clock::isReady() ? Clock::utcNow() : DateTime::UtcNow();
        return std::optional(LeaderboardsManager::SeasonEnd() - now);
    });
    // Without this the first Update would take the empty season for a change and select the board
    // again.
    m_season = LeaderboardsManager::CurrentSeason();
    Select(Board::PLAYERS);
}

void LeaderboardsPanel::Show(const Params&)
{
    Refresh();
}

void LeaderboardsPanel::Refresh()
{
    // Restarted even when offline, so the next try comes a full interval later and not on every
    // frame.
    m_sinceAsked = 0;
    const bool isOnline = LeaderboardsManager::instance().status() == LeaderboardsManager::Status::ACTIVE;
    Bind("OfflineText")->setActive(!isOnline);
    if (isOnline && m_isSelected)
        RequestBoard();
}

void LeaderboardsPanel::UserScrolledToPanel(bool isSelected)
{
    // Only the change from out of view to in view refreshes; being told again that the tab is in
    // view does nothing.
    const bool arrived = isSelected && !m_isSelected;
    m_isSelected = isSelected;
    if (arrived)
        Refresh();
}

void LeaderboardsPanel::UserStartToScroll()
{
    // A swipe between the tabs is not also a scroll of the board.
    Bind<RecyclingList>("Leaderboard/ScrollView")->setInteractable(false);
}

void LeaderboardsPanel::UserEndToScroll()
{
    Bind<RecyclingList>("Leaderboard/ScrollView")->setInteractable(true);
}

void LeaderboardsPanel::OnButtonClicked(const std::string& name)
{
    if (!IsInputEnabled())
        return;
    if (name == "PlayersTab")
        Select(Board::PLAYERS);
    else if (name == "TeamsTab")
        Select(Board::TEAMS);
}

void LeaderboardsPanel::Select(Board board)
{
    m_board = board;
    Bind("PlayersTab/TabOn")->setActive(board == Board::PLAYERS);
    Bind("TeamsTab/TabOn")->setActive(board == Board::TEAMS);
    // The old rows go at once, so that players are not left standing under the teams tab, or the
    // reverse, until the reply comes.
    m_rows.rows.clear();
    m_standings->Show(m_rows);
    Bind("EmptyText")->setActive(false);
    Refresh();
}

void LeaderboardsPanel::RequestBoard()
{
    if (m_isWaiting)
        return;
    // Set before the request, because a cached board runs the callback at once, inside the call.
    // Set afterwards, the flag would stay true and block every later request.
    m_isWaiting = true;
    LeaderboardsManager& manager = LeaderboardsManager::instance();
    if (m_board == Board::PLAYERS) {
        manager.RequestPlayers(this, [this](bool success, const std::vector<LeaderboardsPlayerEntry>& board) {
            // The rows are built even for a failed reply, but ShowRows then drops them.
            ShowRows(success, PlayerRows(board));
        });
    } else {
        manager.RequestTeams(this, [this](bool success, const std::vector<LeaderboardsTeamEntry>& board) {
            std::vector<StandingsRow> rows;
            std::ranges::transform(board, std::back_inserter(rows), [](const auto& entry) { return RowOf(entry); });
            ShowRows(success, std::move(rows));
        });
    }
}

void LeaderboardsPanel::ShowRows(bool success, std::vector<StandingsRow> rows)
{
    // Cleared on failure too, so that the timer can ask again.
    m_isWaiting = false;
    Bind("OfflineText")->setActive(!success);
    // The rows already on screen stay, with the offline text shown.
    if (!success)
        return;
    RankRows(rows);
    m_rows.rows = std::move(rows);
    m_standings->Show(m_rows);
    // PlayerRows always adds the player's own row, so an empty board can only come from the teams.
    Bind("EmptyText")->setActive(m_rows.rows.empty());
}

void LeaderboardsPanel::OnRowClicked(const StandingsRow& row)
{
    // The player's own row has id 0 while the profile holds none, and then there is no profile to
    // open.
    if (row.userLightId > 0)
        PublicPlayerProfileManager::instance().GetPlayerProfile(row.userLightId);
}

void LeaderboardsPanel::Update()
{
    m_sinceAsked += Time::deltaTime();
    // A season that ends under the tab gives way at once to the new one's board, which starts with no medals.
    if (LeaderboardsManager::CurrentSeason() != m_season) {
        // Stored before selecting, so the change is acted on once and not again on the next frame.
        m_season = LeaderboardsManager::CurrentSeason();
        Select(m_board);
    } else if (m_isSelected && m_sinceAsked >= REASK) {
        Refresh();
    }
}

} // namespace rummage
