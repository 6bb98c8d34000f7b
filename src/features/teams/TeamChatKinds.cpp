#include "features/teams/TeamChatKinds.h"

#include "engine/core/PerRun.h"

#include <map>
#include <string>

namespace rummage::TeamChatKinds {
namespace {

PerRun<std::map<std::string, TeamChatKind, std::less<>>> s_kinds;

bool Always(const TeamChatEntry&, const ChatReadContext&)
{
    return true;
}

bool FullOrNew(const TeamChatEntry& entry, const ChatReadContext& read)
{
    return read.isFull || read.IsNew(entry);
}

/// Other players' new entries; the player's own come back to replace what the game showed at once.
bool FullOrNewOfOthers(const TeamChatEntry& entry, const ChatReadContext& read)
{
    return read.isFull || (read.IsNew(entry) && !read.IsMine(entry));
}

bool SameAction(const TeamChatEntry& cached, const TeamChatEntry& entry)
{
    return cached.msg_type == entry.msg_type && cached.content.req_id == entry.content.req_id;
}

TeamChatKind Message()
{
    return {.isFresh
        = [](const TeamChatEntry& entry,
              const ChatReadContext& read) { return !(!read.isFull && read.IsNew(entry) && read.IsMine(entry)); },
        .isSame =
            [](const TeamChatEntry& cached, const TeamChatEntry& entry, int me) {
                return cached.req_id == entry.req_id
                    || (cached.msg_type == entry.msg_type && cached.owner_light_id == me && cached.isLocal());
            }};
}

TeamChatKind AskForLives()
{
    return {.isFresh = FullOrNewOfOthers,
        .isSame =
            [](const TeamChatEntry& cached, const TeamChatEntry& entry, int me) {
                return SameAction(cached, entry)
                    || (cached.msg_type == entry.msg_type && entry.owner_light_id == me && cached.owner_light_id == me
                        && cached.isLocal());
            },
        .count =
            [](const TeamChatEntry& entry, const ChatReadContext& read) {
                const bool joinedBefore = read.joinTime < DateTime::FromUnixSeconds(entry.created / 1000.0);
                return FullOrNewOfOthers(entry, read) && entry.content.can_response && joinedBefore ? 1 : 0;
            }};
}

} // namespace

TeamChatKind* Find(std::string_view msgType)
{
    const auto kind = s_kinds->find(msgType);
    return kind == s_kinds->end() ? nullptr : &kind->second;
}

void AddAll()
{
    auto& kinds = *s_kinds;
    kinds["text"] = {.isFresh = Always};
    kinds["chat_text"] = Message();
    kinds["askfor"] = AskForLives();
    kinds["askfor"].isAskedForOnly = true;
    kinds["askforpack"] = AskForLives();
    kinds["claimed_object"] = {.isFresh = FullOrNew,
        .isSame = [](const TeamChatEntry& cached, const TeamChatEntry& entry,
                      int) { return SameAction(cached, entry) && cached.owner_light_id == entry.owner_light_id; },
        .dropsUnmatched = true,
        .isAskedForOnly = true};
    kinds["season_pass"]
        = {.isFresh = FullOrNew, .isSame = [](const TeamChatEntry& cached, const TeamChatEntry& entry, int) {
               return SameAction(cached, entry)
                   || (cached.msg_type == entry.msg_type && cached.owner_light_id == entry.owner_light_id);
           }};
    kinds["team_sale"] = {.isFresh = FullOrNew,
        .isSame =
            [](const TeamChatEntry& cached, const TeamChatEntry& entry, int) {
                return cached.req_id == entry.req_id
                    || (cached.msg_type == entry.msg_type && cached.owner_light_id == entry.owner_light_id);
            },
        .isAskedForOnly = true};
}

} // namespace rummage::TeamChatKinds
