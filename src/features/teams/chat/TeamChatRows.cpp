/*
 * Connects kinds of chat entry to the rows that show them. AddAll stores functions in the shared
 * table of kinds, and Make later looks an entry's kind up there and calls its row function. Asks
 * also get functions that edit and close a row already made. AddAll must therefore run before Make
 * can show these kinds.
 */
#include "features/teams/chat/TeamChatRows.h"

#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/chat/TeamChatAskForElement.h"
#include "features/teams/chat/TeamChatMessageElement.h"

namespace rummage {
namespace {

using Entry = TeamChatReadEntryResponse;

Ref<Object> Note(const ChatRowHost& host, const Entry& entry)
{
    return &TeamChatInfoElement::Create(host.parent, entry.nick, entry.text)->object();
}

Ref<Object> Message(const ChatRowHost& host, const Entry& entry)
{
    // An owner id of 0 marks a note, and is tested before the comparison with the player's own id.
    if (entry.owner_light_id == 0)
        return Note(host, entry);
    if (entry.owner_light_id == TeamsManager::userLightId())
        return &TeamChatMyMessageElement::Create(host.parent, entry)->object();
    Object& row
        = TeamChatMessageElement::Create(host.parent, entry, host.visibleBoundary, host.onMessageClicked)->object();
    // A removed message or one from a blocked user still gets its row, but an inactive one.
    row.setActive(
        !TeamsManager::IsChatMessageRemoved(entry.req_id) && !TeamsManager::IsUserBlocked(entry.owner_light_id));
    return &row;
}

Ref<Object> Ask(const ChatRowHost& host, const Entry& entry)
{
    // The player's own asks skip the time test. For others, an ask made at the very moment of
    // joining is also left out: joined at 1000 s, `created` 1000000 gives none, 1000500 gives a
    // row.
    const bool isMine = entry.owner_light_id == TeamsManager::userLightId();
    // An ask from before the player came is not the player's to answer.
    if (!isMine && TeamsManager::joinTime() >= DateTime::FromUnixSeconds(double(entry.created) / 1000))
        return nullptr;
    return &TeamChatAskForElement::Create(host.parent, entry, host.onHelp)->object();
}

void EditAsk(Object& row, const Entry& entry)
{
    // A row without this component is left alone. The count comes from a read, so it is not marked
    // as the player's action and has no fill time.
    if (TeamChatAskForElement* ask = row.Get<TeamChatAskForElement>())
        ask->SetHelpFromUserVisual(entry.msg_content.received, false, 0);
}

void CloseAsk(Object& row)
{
    if (TeamChatAskForElement* ask = row.Get<TeamChatAskForElement>())
        ask->DeleteHelpFromUserVisual();
}

} // namespace

void TeamChatRows::AddAll()
{
    // Find's result is used unchecked, so these kinds must already be in the table.
    TeamChatKinds::Find("text")->row = Note;
    TeamChatKinds::Find("chat_text")->row = Message;
    for (const char* kind : {"askfor", "askforpack"}) {
        TeamChatKind& ask = *TeamChatKinds::Find(kind);
        ask.row = Ask;
        ask.editRow = EditAsk;
        ask.closeRow = CloseAsk;
    }
}

Ref<Object> TeamChatRows::Make(const ChatRowHost& host, const Entry& entry)
{
    if (entry.msg_type == "unknown") {
        Object& row = TeamChatInfoElement::Create(host.parent, "", "")->object();
        row.setActive(false);
        return &row;
    }
    const TeamChatKind* kind = TeamChatKinds::Find(entry.msg_type);
    // A kind that is not in the table, or has no row function, gives no row.
    return kind && kind->row ? kind->row(host, entry) : nullptr;
}

} // namespace rummage
