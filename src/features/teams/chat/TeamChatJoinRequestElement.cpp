/*
 * Builds the chat row for one request to join and sends the owner's answer to the server. Create
 * fills the row from the request and ties both buttons to Answer, which lets one call through at a
 * time. The result comes back to OnAnswered, which on success updates the team's count, tells
 * listeners, reports the activity and destroys the row.
 */
#include "features/teams/chat/TeamChatJoinRequestElement.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/rows/TeamRow.h"
#include "social/SeasonPassGoldenText.h"
#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {

Ref<TeamChatJoinRequestElement> TeamChatJoinRequestElement::Create(
    Object& parent, const JoinTeamPendingsResponse& request)
{
    const Ref<TeamChatJoinRequestElement> row = CreateRow<TeamChatJoinRequestElement>(parent);
    row->m_reqId = request.req_id;
    const Ref<Text> title = row->Bind<Text>("TitleText");
    title->setRichText(false);
    title->setText(StringManager::FormatString("teamPrivateMessageTitle", request.nick));
    SeasonPassGoldenText::Dress(*title, request.season_pass);
    row->Bind<PlayerAvatarElement>("PlayerAvatar")
        ->Init(AvatarManager::instance().GetProfilePictureInfo(request.avatar));
    row->Bind<Button>("AcceptButton")->OnClick.Subscribe(row.get(), [row = row.get()] { row->Answer(true); });
    row->Bind<Button>("DeclineButton")->OnClick.Subscribe(row.get(), [row = row.get()] { row->Answer(false); });
    return row;
}

void TeamChatJoinRequestElement::Answer(bool accept)
{
    // One flag guards both buttons, so a tap on decline while an accept is under way does nothing.
    if (m_requestInProgress)
        return;
    // Set before the call goes out: were a reply to come at once, setting it afterwards would
    // leave the row locked.
    m_requestInProgress = true;
    TeamsManager& teams = TeamsManager::instance();
    Callback<bool> answered{this, [this, accept](bool success) { OnAnswered(accept, success); }};
    if (accept)
        teams.AcceptPendingRequest(m_reqId, answered);
    else
        teams.DeclinePendingRequest(m_reqId, answered);
}

void TeamChatJoinRequestElement::OnAnswered(bool accept, bool success)
{
    // Cleared on failure too, so the row stays and can be answered again.
    m_requestInProgress = false;
    if (!success)
        return;
    TeamsManager::instance().ReduceChatRequestsFromTeamValue();
    OnJoinEvent.Raise();
    TeamActivity report = TeamActivity::OfMyTeam("chat");
    if (!accept)
        report.AsDeclined();
    report.Report();
    object().Destroy();
}

} // namespace rummage
