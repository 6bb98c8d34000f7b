/*
 * Draws one ranking entry into a row and runs the small choice for viewing its team.
 * RefreshElement in each subclass fills the texts and calls ShowCommon, which also stores the team
 * id that ViewTeam reads later. The panel supplies the visible area and the callback, and Update
 * closes the choice when the row nears the edge of that area.
 */
#include "features/events/holiday/community/CommunityCollectionLeaderboardsRows.h"

#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/leaderboards/LeaderboardsManager.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"
#include "social/TeamBadgeElement.h"

#include <fmt/core.h>

namespace rummage {

void CommunityLeaderboardsRow::OnCreate()
{
    for (Button* button : object().GetAllInChildren<Button>()) {
        button->OnClick.Subscribe(this, [this, name = button->object().name()] { OnButtonClicked(name); });
    }
    HideActionOptions();
}

void CommunityLeaderboardsRow::setVisibleBoundary(RectTransform& visibleArea)
{
    m_visibleBoundery = &visibleArea;
}

void CommunityLeaderboardsRow::ShowCommon(int rank, bool itsMe, int teamId, bool capsRank)
{
    m_itsMe = itsMe;
    m_teamiId = teamId;
    Bind("Background")->setActive(!itsMe);
    Bind("BackgroundMe")->setActive(itsMe);
    // At most one medal shows; from place 4 on the number takes over.
    for (int medal = 1; medal <= 3; ++medal)
        Bind(fmt::format("Rank{}", medal))->setActive(rank == medal);
    Bind("RankRest")->setActive(rank > 3);
    // Place 200 prints as "200" and 201 as "+200" when capped; a team's row prints 201 in full.
    Bind<Text>("RankRest/RankText")
        ->setText(capsRank && rank > MAX_LEADERBOARDS_ITEMS ? fmt::format("+{}", MAX_LEADERBOARDS_ITEMS)
                                                            : std::to_string(rank));
    // List cells are reused, so a choice left open would reappear under another entry.
    HideActionOptions();
}

void CommunityLeaderboardsRow::HideActionOptions()
{
    Bind("ActionOptions")->setActive(false);
}

void CommunityLeaderboardsRow::OnButtonClicked(const std::string& name)
{
    if (!takesTeamTaps() || PopupManager::instance().showing() || BusyOverlay::instance().showing())
        return;
    if (name == "MemberButton" || name == "TeamButton") {
        Object& options = *Bind("ActionOptions");
        // A second tap closes the choice again. The callback runs only on opening, when other rows
        // have something to close.
        options.setActive(!options.isActive());
        if (options.isActive() && m_onClickedCB)
            m_onClickedCB(*this);
    } else if (name == "ViewTeamButton") {
        ViewTeam();
    }
}

void CommunityLeaderboardsRow::ViewTeam()
{
    HideActionOptions();
    // The overlay goes up before the request and blocks further row taps until the reply,
    // successful or not, takes it down.
    BusyOverlay::instance().Show(*this);
    // Only a team that could be read is shown: after a failure the popup would show the team read before.
    TeamsManager::instance().ReadTeam({this,
                                          [](bool success, const ReadTeamResponse&) {
                                              BusyOverlay::instance().Hide();
                                              if (success)
                                                  PopupManager::instance().Show("teamsInfo");
                                          }},
        m_teamiId, false);
}

void CommunityLeaderboardsRow::Update()
{
    Object& options = *Bind("ActionOptions");
    if (!options.isActive() || !m_visibleBoundery)
        return;
    const Rect view = m_visibleBoundery->worldRect();
    // The negative expansion shrinks the row by 50 on each side. A row from y 0 to 120 is tested
    // as 50 to 70, so it may slide up to 50 out of view before its choice closes.
    const Rect row = Bind<RectTransform>("Background")->worldRect().Expanded(Vec2(-NARROWING_VALUE));
    if (!view.Contains(row.min) || !view.Contains(row.max))
        HideActionOptions();
}

void LeaderboardsPlayerCommunityListElement::RefreshElement(
    const GameLeaderboardsHolidayEntryResponse& entry, int rank, bool showsScore)
{
    const ProfileTeams& teams = Profile::instance().teams();
    // takesTeamTaps reads this, so rows of players without a team ignore taps.
    m_hasTeam = entry.team_id != 0;
    // The test against 0 keeps an entry without an id from matching a player who has none either.
    ShowCommon(rank, entry.user_light_id != 0 && entry.user_light_id == teams.userLightId, entry.team_id, true);
    const std::string name = LeaderboardsManager::GetTheRelevantName(entry.nick, entry.user_light_id);
    Bind("InTeamContainer")->setActive(m_hasTeam);
    Bind("NotInTeamContainer")->setActive(!m_hasTeam);
    // The name goes into both containers, as only one of them is active.
    Bind<Text>("InTeamContainer/PlayerNameText")->setText(name);
    Bind<Text>("NotInTeamContainer/PlayerNameText")->setText(name);
    Bind<Text>("InTeamContainer/TeamNameText")->setText(entry.team_name);
    Bind<TeamBadgeElement>("InTeamContainer/TeamBadge")->Init(entry.team_badge, entry.team_league);
    Bind("ScoreContainer")->setActive(showsScore);
    Bind<Text>("ScoreText")->setText(std::to_string(entry.score));
}

void LeaderboardsTeamCommunityListElement::RefreshElement(
    const GameLeaderboardsHolidayTeamsEntryResponse& entry, int rank)
{
    const int ownTeam = Profile::instance().teams().teamId;
    // The last argument leaves the place uncapped, and a team id of 0 is never marked as the own
    // team.
    ShowCommon(rank, entry.team_id != 0 && entry.team_id == ownTeam, entry.team_id, false);
    Bind<Text>("TeamNameText")->setText(entry.team_name);
    Bind<TeamBadgeElement>("TeamBadge")->Init(entry.team_badge, entry.team_league);
    Bind<Text>("ScoreText")->setText(std::to_string(entry.team_score));
}

} // namespace rummage
