/*
 * Builds, updates and removes the chat rows for notes about the chest's keys, and carries out a
 * claim. AddRows hands Row, EditRow and CloseRow to the chat's kind. Row picks one of two elements
 * by whether the entry's owner is the local player: one shows progress, the other a claim button.
 * A tap on that button goes to Claim, which asks TeamsManager and then raises OnClaimed.
 */
#include "features/teamchest/TeamChestChatNotes.h"

#include "engine/graphics/Surface.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"
#include "social/SeasonPassGoldenText.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Entry = TeamChatReadEntryResponse;

/// Notes count only for a player who was in the team before the missions' day began.
bool JoinedBeforeMissionsDay()
{
    // The saved value is the next reset in milliseconds, so one day less is when the current day
    // began. With a reset due Friday at 12:00, a player who joined by Thursday at 12:00 gets rows,
    // one who joined at 12:01 does not. At 0, as right after joining, the limit lies in 1969, so a
    // present-day join time fails.
    const int64_t reset = Profile::instance().teams().resetTimeOfTeamChestMissions;
    return TeamsManager::joinTime() <= DateTime::FromUnixSeconds(double(reset) / 1000).AddDays(-1);
}

void WriteNick(Component& row, const std::string& nick, bool seasonPass)
{
    Text& label = *row.Bind<Text>("NickText");
    label.setRichText(false);
    SeasonPassGoldenText::Dress(label, nick, seasonPass);
}

Ref<Object> Row(const ChatRowHost& host, const Entry& entry)
{
    if (!JoinedBeforeMissionsDay())
        return nullptr;
    if (entry.owner_light_id == TeamsManager::userLightId()) {
        const auto row = TeamChatTeamsChestKeyMeNotificationElement::Create(
            host.parent, entry.nick, SeasonPassGoldenText::IsLocalPlayerGolden());
        row->SetProgress(entry.msg_content.received, entry.msg_content.desired);
        return &row->object();
    }
    if (!entry.msg_content.can_response)
        return nullptr;
    return &TeamChatTeamsChestKeyNotificationElement::Create(
        host.parent, entry.nick, entry.season_pass, entry.msg_content.req_id)
                ->object();
}

void EditRow(Object& row, const Entry& entry)
{
    // Get finds nothing on a mate's row, which has no progress to update.
    if (auto* mine = row.Get<TeamChatTeamsChestKeyMeNotificationElement>())
        mine->SetProgress(entry.msg_content.received, entry.msg_content.desired);
}

void CloseRow(Object& row)
{
    if (auto* note = row.Get<TeamChatTeamsChestKeyNotificationElement>())
        note->Delete();
}

} // namespace

Ref<TeamChatTeamsChestKeyMeNotificationElement> TeamChatTeamsChestKeyMeNotificationElement::Create(
    Object& parent, const std::string& nick, bool seasonPass)
{
    const auto row = Templates::Instantiate<TeamChatTeamsChestKeyMeNotificationElement>(
        "TeamChatTeamsChestKeyMeNotificationElement", parent);
    WriteNick(*row, nick, seasonPass);
    return row;
}

void TeamChatTeamsChestKeyMeNotificationElement::SetProgress(int current, int total)
{
    Bind<Text>("ProgressBar/Label")->setText(fmt::format("{0}/{1}", current, total));
    // The cast keeps the fraction, so 2 of 5 fills 0.4 where whole numbers would give 0. A total
    // of 0 or less leaves the bar empty and avoids the division.
    Bind<Surface>("ProgressBar/Fill")->setFillAmount(total <= 0 ? 0.f : float(current) / float(total));
}

Ref<TeamChatTeamsChestKeyNotificationElement> TeamChatTeamsChestKeyNotificationElement::Create(
    Object& parent, const std::string& nick, bool seasonPass, int requestId)
{
    const auto row = Templates::Instantiate<TeamChatTeamsChestKeyNotificationElement>(
        "TeamChatTeamsChestKeyNotificationElement", parent);
    row->m_requestId = requestId;
    WriteNick(*row, nick, seasonPass);
    row->Bind<Button>("ClaimButton")->OnClick.Subscribe(row.get(), [note = row.get()] { note->Claim(); });
    return row;
}

void TeamChatTeamsChestKeyNotificationElement::Claim()
{
    // The flag is set before the claim is asked for, so a second tap stops here and cannot count
    // or report the same note twice.
    if (std::exchange(m_claimed, true) || !TeamsManager::instance().TeamChatClaimAction(m_requestId))
        return;
    TeamsManager::instance().ReduceChatRequestsFromTeamValue();
    TeamActivity::OfMyTeam("teamChestKeyClaim").WithRequest(m_requestId).Report();
    Bind("ClaimButton")->setActive(false);
    Bind("ClaimedText")->setActive(true);
    // Raised only after an accepted claim, since the chest manager's handler counts a key and
    // saves at once.
    OnClaimed.Raise();
}

void TeamChatTeamsChestKeyNotificationElement::Delete()
{
    object().Destroy();
}

void TeamChestChatNotes::AddRows()
{
    // The kind must be listed by now, because the result of Find is dereferenced at once.
    TeamChatKind& note = *TeamChatKinds::Find("claimed_object");
    note.row = Row;
    note.editRow = EditRow;
    note.closeRow = CloseRow;
}

} // namespace rummage
