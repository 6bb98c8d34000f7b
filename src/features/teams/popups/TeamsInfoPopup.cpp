/*
 * Shows the team last read by TeamsManager and lets the player join it, leave it or go on to edit
 * it. OnShow fills the details first, which sets the three membership flags that choose the
 * panels, the members' menus and the join button. A join runs from Join through the level,
 * membership and nickname checks to TryToJoinToTeam, and its answer arrives in OnJoinAnswer. There
 * an open team closes the popup, while a private one keeps it open in the pending state.
 */
#include "features/teams/popups/TeamsInfoPopup.h"

#include "app/tweens/Tweener.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/server/ServerManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/Toast.h"
#include "features/teams/popups/TeamsMessages.h"
#include "features/teams/rows/TeamMemberListElement.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "social/TeamBadgeElement.h"

#include <algorithm>

namespace rummage {
namespace {

// Arrives with success false, but is shown as a request still waiting and not as an error.
constexpr int CODE_REQUEST_WAITING = 243;

// Returns a reference into the manager, not a copy, so the popup shows whatever team the manager
// holds at the moment of the call.
const ReadTeamResponse& Shown()
{
    return TeamsManager::instance().currTeamDetails();
}

} // namespace

void TeamsInfoPopup::OnInit()
{
    m_teamBadgeElement = object().GetInChildren<TeamBadgeElement>();
    m_teamBadgeElement->Init(0, 0);
    // Names and descriptions are shown as typed, without markup taking effect.
    for (const char* label : {"TeamNameText", "TeamDescriptionText"})
        Bind<Text>(label)->setRichText(false);
    // Menus opened over the rows are closed on scrolling; nullptr means that no row is spared.
    Bind<ScrollView>("Scroll View")->OnScrolled.Subscribe(this, [this] { HideMemberMenusBut(nullptr); });
    Bind<Button>("TeamDetails")->OnClick.Subscribe(this, [this] {
        const bool isOpen = TeamsManager::instance().isCurrentTeamPublic();
        Bind<Text>("TeamTypeToast/ToastText")
            ->setText(StringManager::GetString(isOpen ? "teamsCreateOpenToastText" : "teamsCreatePrivateToastText"));
        PlayToast(*Bind("TeamTypeToast"));
    });
}

void TeamsInfoPopup::OnShow(const Params& params)
{
    // Has to come first: BuildMembers, the panels and RefreshJoinStatus all read the flags that it
    // sets.
    FillDetails();
    BuildMembers();
    // Exactly one of the three panels is active. An owner is a member too, so the member panel has
    // to exclude admins.
    Bind("AdminPanel")->setActive(m_isAdmin);
    Bind("MemberPanel")->setActive(m_isMember && !m_isAdmin);
    Bind("NonMemberPanel")->setActive(!m_isMember);
    Bind("PendingRequestToolTip")->setActive(false);
    RefreshJoinStatus(false);
    // Only a player without a team who came from the search needs the list of requests. A failed
    // read keeps the old list; a successful one clears it before filling, so entries don't pile up
    // over repeated shows.
    if (params.Get<bool>("isFromSearch", false) && TeamsManager::teamId() == 0) {
        TeamsManager::instance().ReadMyJoinPendings(
            {this, [](bool success, int, const std::vector<JoinUserPendingsResponse>& requests) {
                 if (!success)
                     return;
                 TeamsManager& teams = TeamsManager::instance();
                 teams.myPendingRequests().clear();
                 for (const JoinUserPendingsResponse& request : requests)
                     teams.AddPrivateTeamPendingRequest(request);
             }});
    }
}

void TeamsInfoPopup::FillDetails()
{
    const ReadTeamResponse& team = Shown();
    const TeamsManager& teams = TeamsManager::instance();
    m_teamBadgeElement->ChangeBadge(team.badge);
    m_teamBadgeElement->ChangeLeague(team.team_league);
    Bind<Text>("TeamNameText")->setText(team.team_name);
    Bind<Text>("TeamDescriptionText")->setText(team.description);
    Bind<Text>("MembersAmountText")->setText(fmt::format("{}/{}", team.members_total, team.members_max));
    Bind<Text>("WeeklyWinsValueText")->setText(std::to_string(team.team_current_weekly_levels));
    Bind<Text>("WeeklyHelpsValueText")->setText(std::to_string(team.weekly_helps));
    Bind<Text>("RequiredLevelValueText")->setText(std::to_string(team.required_level));
    // Keeps the text id within the known leagues: a team_league of 0 becomes 1 and gives
    // "teamsLeagueLeague1". std::clamp needs a maximum of at least 1. The badge above gets the
    // unclamped value.
    const int league = std::clamp(team.team_league, 1, teams.maxLeauge());
    Bind<Text>("TeamLeagueValueText")->setText(StringManager::GetString(fmt::format("teamsLeagueLeague{}", league)));
    m_isPrivateTeam = !teams.isCurrentTeamPublic();
    Bind<Text>("TeamTypeValueText")
        ->setText(StringManager::GetString(m_isPrivateTeam ? "teamTypePrivate" : "teamTypeOpen"));
    // The owner's id alone does not make an admin: the player must also belong to the team shown.
    m_isMember = TeamsManager::teamId() == team.team_id;
    m_isAdmin = m_isMember && team.owner_light_id == TeamsManager::userLightId();
}

void TeamsInfoPopup::BuildMembers()
{
    const ReadTeamResponse& team = Shown();
    Object& container = *Bind("ButtonsContainer");
    container.DestroyChildren();
    RectTransform& view = *Bind<RectTransform>("Scroll View");
    // The announced total and the list may differ, so the smaller one counts: a total of 30 with
    // 25 entries gives 25 rows. A negative total is raised to 0 before the cast, which would
    // otherwise turn it into a huge number.
    const size_t count = std::min<size_t>(size_t(std::max(0, team.members_total)), team.members.size());
    for (size_t i = 0; i < count; ++i) {
        const TeamMemberEntry& member = team.members[i];
        // Ranks follow the order of the list, from 1. The callback passes the calling row to
        // HideMemberMenusBut, so that one menu at most stays open.
        TeamMemberListElement::Create(container, member,
            {.visualRank = int(i) + 1, .isTeamOwner = member.uid == team.owner_light_id, .doIOwnTheTeam = m_isAdmin},
            view, 0.78f, {this, [this](TeamMemberListElement& row) { HideMemberMenusBut(&row); }});
    }
}

void TeamsInfoPopup::HideMemberMenusBut(const TeamMemberListElement* keep)
{
    for (TeamMemberListElement* row : Bind("ButtonsContainer")->GetAllInChildren<TeamMemberListElement>()) {
        if (row != keep)
            row->HideActionOptions();
    }
}

// Starts from the state of an open team, with join shown if teams are unlocked, and swaps in the
// pending button only for a private team that the player is not in. A request with the status
// "deleted" counts as waiting, just like "pending". The argument forces the waiting state right
// after a request, when the list may not hold it yet.
void TeamsInfoPopup::RefreshJoinStatus(bool forcePendingStatus)
{
    const Ref<Object> join = Bind("ButtonJoin");
    const Ref<Object> pending = Bind("ButtonPending");
    join->setActive(TeamsManager::instance().isUnlocked());
    pending->setActive(false);
    // The pending button only shows a state, so it takes no taps.
    pending->Get<Button>()->setInteractable(false);
    if (!m_isPrivateTeam || m_isMember)
        return;
    const auto& requests = TeamsManager::instance().myPendingRequests();
    const bool isWaiting = forcePendingStatus || std::any_of(requests.begin(), requests.end(), [](const auto& request) {
        return request.teamId == Shown().team_id && (request.status == "pending" || request.status == "deleted");
    });
    if (isWaiting) {
        join->setActive(false);
        pending->setActive(true);
    }
}

void TeamsInfoPopup::OnButtonClicked(const std::string& name)
{
    if (name == "ButtonClose" || name == "CloseButton")
        Close(true);
    else if (name == "LeaveButton")
        PopupManager::instance().Show("teamsSureLeaveTeam", {this, [this](bool canceled) {
                                                                 // Once the team has been left, this popup closes
                                                                 // too, because its member panel no longer applies.
                                                                 if (!canceled)
                                                                     Close(true);
                                                             }});
    else if (name == "ButtonJoin")
        Join();
    else if (name == "ButtonEdit")
        Close(false);
}

void TeamsInfoPopup::Join()
{
    const ReadTeamResponse& team = Shown();
    // The saved level is one behind the level compared: 19 saved counts as 20 and meets a
    // requirement of 20, while 18 counts as 19 and is refused.
    if (Profile::instance().progress().savedLevel + 1 < team.required_level)
        return TeamsMessages::Show("teamsTitleMessageRequiredLevel", "teamsBodyMessageRequiredLevel");
    if (TeamsManager::teamId() != 0) {
        // A player who already has a team goes to "teamsChange" and never reaches TryToJoinToTeam,
        // so a full team has to be turned away here as well.
        if (team.members_total >= team.members_max)
            return PlayToast(*Bind("TeamIsFullToast"));
        Close(true);
        return PopupManager::instance().Show("teamsChange");
    }
    // A nickname is needed before joining. Without one its popup comes first, and the join goes on
    // only if that was confirmed.
    if (!ServerManager::IsNullEmptyOrNullText(Profile::instance().server().nickname))
        return TryToJoinToTeam();
    PopupManager::instance().Show("nickname", {this, [this](bool canceled) {
                                                   if (!canceled)
                                                       TryToJoinToTeam();
                                               }});
}

void TeamsInfoPopup::TryToJoinToTeam()
{
    if (Shown().members_total >= Shown().members_max)
        return PlayToast(*Bind("TeamIsFullToast"));
    BusyOverlay::instance().Show(*this);
    TeamsManager::instance().JoinTeam({this, &TeamsInfoPopup::OnJoinAnswer}, Shown().team_id, false);
}

void TeamsInfoPopup::OnJoinAnswer(bool success, int code)
{
    BusyOverlay::instance().Hide();
    // Tested before the general failure, as this code comes with success false and would otherwise
    // end in the error message.
    if (!success && code == CODE_REQUEST_WAITING)
        return ShowPendingToast("teamPrivatePendingMessage");
    if (!success)
        return TeamsMessages::ShowOops();
    TeamActivity::OfJoinedTeam().Report();
    TeamsManager::instance().setMyTeamDetails(Shown());
    if (m_isPrivateTeam) {
        // The forced state swaps the join button for the pending one at once.
        RefreshJoinStatus(true);
        return ShowPendingToast("teamPrivateRequestedJoinMessage");
    }
    Close(true);
    // Raised after the popup has been told to close, and only for an open team; a private one has
    // returned above.
    OnJoinTeamSuccessAndClosePopup.Raise();
}

void TeamsInfoPopup::ShowPendingToast(std::string_view text)
{
    Bind<Text>("PendingRequestText")->setText(StringManager::GetString(text));
    // OnShow hides the tooltip, so it has to be activated before the toast plays.
    Bind("PendingRequestToolTip")->setActive(true);
    PlayToast(*Bind("PendingRequestToolTip"));
}

} // namespace rummage
