// The teams panel's middle tab for a player in a team: the team, its league bar and timer, and its members.
#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/panel/LeagueProgress.h"
#include "features/teams/panel/TeamsPanel.h"
#include "features/teams/rows/TeamMemberListElement.h"
#include "social/TeamBadgeElement.h"

#include <algorithm>

namespace rummage {
namespace {

/// The name of a league, its number held to the leagues that there are.
std::string LeagueName(int league)
{
    // Clamping keeps the string id within the leagues that have a name. With a maximum of 5,
    // league 0 gives "teamsLeagueLeague1" and league 9 gives "teamsLeagueLeague5".
    const int shown = std::clamp(league, 1, TeamsManager::instance().maxLeauge());
    return StringManager::GetString(fmt::format("teamsLeagueLeague{}", shown));
}

// Sets every badge element found under `root`, so a header with several badges stays consistent.
// OpenMyTeam uses it with the stored details, and OnReadMyTeamResults with the fresh answer.
void SetBadges(Object& root, int badge, int league)
{
    for (TeamBadgeElement* element : root.GetAllInChildren<TeamBadgeElement>()) {
        element->ChangeBadge(badge);
        element->ChangeLeague(league);
    }
}

// Sorts a copy, highest value first, so the caller's list keeps its order and can be sorted again
// by another field. Equal values stay in the order they came in: levels 12, 30, 12 become 30, then
// the first 12, then the second.
std::vector<TeamMemberEntry> SortedBy(std::vector<TeamMemberEntry> members, int TeamMemberEntry::*field)
{
    std::stable_sort(
        members.begin(), members.end(), [field](const auto& a, const auto& b) { return a.*field > b.*field; });
    return members;
}

} // namespace

void TeamsPanel::OpenMyTeam()
{
    // Each opening starts in the levels view, because BuildMemberRows creates its rows in level
    // order. The flag has to be reset before the next call, which picks the button's label from
    // it.
    m_showWins = false;
    HandleShowWinsOrLevelsDetails();
    Bind("MyTeamSubHeader")->setActive(true);
    Bind("TeamMembersListPanel")->setActive(true);
    const TeamsManager& teams = TeamsManager::instance();
    // While the flag is unset, the badges come from the details already stored, so the header has
    // something to show before the answer arrives. On later openings they keep what they last
    // showed until OnReadMyTeamResults sets them.
    if (!m_didUpdateBadges) {
        SetBadges(*Bind("MyTeamSubHeader"), teams.myTeamDetails().badge, teams.myTeamDetails().team_league);
        m_didUpdateBadges = true;
    }
    // The old name, member count and rows are removed before the read, so nothing from an earlier
    // opening can pass for the current team while the player waits.
    Bind<Text>("MyTeamSubHeader/TeamNameText")->setText("");
    Bind<Text>("MyTeamSubHeader/MembersAmountText")->setText("");
    ClearTeamMembersList();
    // IsInputEnabled is false while the overlay shows, so the panel's buttons do nothing until the
    // answer comes. The callback hides the overlay before it looks at the result, so a failed read
    // unlocks the panel too.
    BusyOverlay::instance().Show(*this);
    TeamsManager::instance().ReadTeam({this,
                                          [this](bool success, const ReadTeamResponse& team) {
                                              BusyOverlay::instance().Hide();
                                              OnReadMyTeamResults(success, team);
                                          }},
        0, false);
}

// Fills the header, the league part and the member list from one answer. On failure it returns at
// once, which leaves the name, the count and the list as empty as OpenMyTeam made them.
void TeamsPanel::OnReadMyTeamResults(bool success, const ReadTeamResponse& team)
{
    if (!success)
        return;
    UpdateNextTeamLeagueUpdateTimer();
    Object& header = *Bind("MyTeamSubHeader");
    SetBadges(header, team.badge, team.team_league);
    Bind<Text>("MyTeamSubHeader/TeamNameText")->setText(team.team_name);
    Bind<Text>("MyTeamSubHeader/MembersAmountText")
        ->setText(fmt::format("{}/{}", team.members_total, team.members_max));
    const std::string wins = StringManager::FormatString("teamsLeagueTeamWins", LeagueName(team.team_league));
    Bind<Text>("TeamWinsText")->setText(wins);
    Bind<Text>("MyTeamSubHeader/TeamLeagueText")->setText(wins);
    ShowLeague(team);
    // HandleShowWinsOrLevelsDetails later takes the owner's id from these stored details, not from
    // the answer, so they must be replaced together with the two orderings below.
    TeamsManager::instance().setCurrTeamDetails(team);
    // Both orderings are prepared once here, so switching between levels and wins needs no further
    // request. They must be filled before BuildMemberRows, which reads the level ordering.
    m_orderingDataByLevels = SortedBy(team.members, &TeamMemberEntry::lvl);
    m_orderingDataByWins = SortedBy(team.members, &TeamMemberEntry::user_current_weekly_levels);
    BuildMemberRows(team);
}

// Only displays what LeagueProgress::Of works out from the team; the rules of the league are not
// decided here.
void TeamsPanel::ShowLeague(const ReadTeamResponse& team)
{
    const LeagueProgress progress = LeagueProgress::Of(team);
    Bind<Graphic>("ProgressFill")->setFillAmount(progress.fill);
    Bind("LeagueThresholdContainer")->setActive(progress.showsThreshold);
    const Ref<Text> objective = Bind<Text>("ObjectiveText");
    // An empty objective is the signal that there is none. The label is then hidden, and the
    // string lookup below is skipped because there is no id to look up.
    objective->setActive(!progress.objective.empty());
    if (!progress.objective.empty())
        objective->setText(StringManager::FormatString(progress.objective, progress.objectiveCount));
    Bind("LeagueUpgradeContainer/LeagueActive")->setActive(progress.isPromotionActive);
    Bind("LeagueUpgradeContainer/LeagueInactive")->setActive(!progress.isPromotionActive);
    Bind("LeagueDowngradeContainer")->GetInChildren<TeamBadgeElement>()->ChangeLeague(progress.downgradeLeague);
    Bind("LeagueThresholdContainer")->GetInChildren<TeamBadgeElement>()->ChangeLeague(progress.thresholdLeague);
    // The upgrade container may hold more than one badge, so all of them get the league, whereas
    // the downgrade and threshold containers each have a single badge looked up.
    for (TeamBadgeElement* badge : Bind("LeagueUpgradeContainer")->GetAllInChildren<TeamBadgeElement>())
        badge->ChangeLeague(progress.upgradeLeague);
}

// Adds rows without removing old ones, so the container has to be emptied first, as OpenMyTeam
// does before it sends the read.
void TeamsPanel::BuildMemberRows(const ReadTeamResponse& team)
{
    Object& container = *Bind("TeamMembersListPanel/ButtonsContainer");
    RectTransform& view = *Bind<RectTransform>("TeamMembersListPanel/ScrollView");
    const int me = TeamsManager::userLightId();
    // The total is raised to at least 0 before the cast, since -1 as a size_t would be a huge
    // number. The list's size is the other limit: a total of 30 with 28 entries gives 28 rows, and
    // no index runs past the end.
    const size_t count = std::min<size_t>(size_t(std::max(0, team.members_total)), m_orderingDataByLevels.size());
    for (size_t i = 0; i < count; ++i) {
        const TeamMemberEntry& member = m_orderingDataByLevels[i];
        // The rank is the position in the level ordering plus one, so the first row is 1. The last
        // argument lets a row close the menus of all the others.
        TeamMemberListElement::Create(container, member,
            {.visualRank = int(i) + 1,
                .isTeamOwner = member.uid == team.owner_light_id,
                .doIOwnTheTeam = me == team.owner_light_id,
                .isFromTeamsPanel = true},
            view, 1, {this, [this](TeamMemberListElement& row) { HideMemberMenusBut(&row); }});
    }
}

// Switches the view without rebuilding the list: row i stays where it is and is refilled with
// entry i of the chosen ordering, so the members move between rows. The button's label names the
// view that a click would lead to, not the current one.
void TeamsPanel::HandleShowWinsOrLevelsDetails()
{
    Bind<Text>("ShowWinsButton/Text")
        ->setText(StringManager::GetString(m_showWins ? "teamsLeagueShowLevesText" : "teamsLeagueShowWinsText"));
    const std::vector<TeamMemberEntry>& ordering = m_showWins ? m_orderingDataByWins : m_orderingDataByLevels;
    const int owner = TeamsManager::instance().currTeamDetails().owner_light_id;
    const auto rows = Bind("TeamMembersListPanel/ButtonsContainer")->GetAllInChildren<TeamMemberListElement>();
    // The rows and the ordering can differ in length, for example when no rows have been built
    // yet, so the loop stops at the shorter of the two.
    for (size_t i = 0; i < std::min(rows.size(), ordering.size()); ++i) {
        rows[i]->UpdateTabDetails(ordering[i],
            {.visualRank = int(i) + 1,
                .isTeamOwner = ordering[i].uid == owner,
                .doIOwnTheTeam = TeamsManager::userLightId() == owner,
                .isFromTeamsPanel = true});
        rows[i]->SetShowWins(m_showWins);
    }
}

// Runs on every Update, so it stops early unless the team's header is active. Once the remaining
// time is zero or negative, a fixed text replaces the countdown.
void TeamsPanel::UpdateNextTeamLeagueUpdateTimer()
{
    if (!Bind("MyTeamSubHeader")->isActive())
        return;
    const TimeSpan left = TeamsManager::instance().timeRemainingForNextLeagueUpdate();
    Bind<Text>("TimerText")
        ->setText(left > TimeSpan() ? TimeUtils::FormatTimeSpanMedium(left)
                                    : StringManager::GetString("teamsLeagueUpdating"));
}

void TeamsPanel::ClearTeamMembersList()
{
    Bind("TeamMembersListPanel/ButtonsContainer")->DestroyChildren();
}

// Closes the menu of each row except `keep`. With nullptr no row matches, so all menus close,
// which is what scrolling the list does.
void TeamsPanel::HideMemberMenusBut(const TeamMemberListElement* keep)
{
    for (TeamMemberListElement* row :
        Bind("TeamMembersListPanel/ButtonsContainer")->GetAllInChildren<TeamMemberListElement>()) {
        if (row != keep)
            row->HideActionOptions();
    }
}

} // namespace rummage
