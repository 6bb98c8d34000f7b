/*
 * Fills a per-run table that maps a chat entry's msg_type to the tests and flags by which a read
 * places it. Small factories each build one record, sharing the freshness and identity tests, and
 * AddAll stores the records under their type strings. Find hands out pointers into that same
 * table, so a feature can set its count or row on the stored record. Until AddAll has run, Find
 * answers null for every type.
 */
#include "features/teams/TeamChatKinds.h"

#include "engine/core/PerRun.h"
#include "features/teams/TeamsManager.h"

#include <map>
#include <string>

namespace rummage::TeamChatKinds {
namespace {

using Entry = TeamChatReadEntryResponse;

// The transparent std::less<> lets Find search with a string_view without building a std::string.
// Map nodes do not move, so a pointer from Find survives the insertion of other kinds.
PerRun<std::map<std::string, TeamChatKind, std::less<>>> s_kinds;

bool FullOrNew(const Entry& entry, const ChatReadContext& read)
{
    return read.isFull || read.IsNew(entry);
}

/// Other players' new entries; the player's own come back to replace what the game showed at once.
bool FullOrNewOfOthers(const Entry& entry, const ChatReadContext& read)
{
    return read.isFull || (read.IsNew(entry) && !read.IsMine(entry));
}

// Compares the req_id inside the content, which is a different field from the entry's own req_id.
bool SameAction(const Entry& cached, const Entry& entry)
{
    return cached.msg_type == entry.msg_type && cached.msg_content.req_id == entry.msg_content.req_id;
}

// Ignores request ids: two entries of one type from owner 7 match even when their ids are 10 and
// 11.
bool SameOwner(const Entry& cached, const Entry& entry)
{
    return cached.msg_type == entry.msg_type && cached.owner_light_id == entry.owner_light_id;
}

TeamChatKind Note()
{
    // Every note is fresh, so isSame can stay null.
    return {.isFresh = [](const Entry&, const ChatReadContext&) { return true; }};
}

TeamChatKind Message()
{
    // On a partial read, only the player's own new message is not fresh. It is then matched
    // against the copy already shown; placing it as new would show the message twice.
    return {.isFresh
        = [](const Entry& entry,
              const ChatReadContext& read) { return read.isFull || !read.IsNew(entry) || !read.IsMine(entry); },
        .isSame =
            [](const Entry& cached, const Entry& entry, int me) {
                // A posted message holds req_id -1 until it is confirmed, so a reply with req_id
                // 812 cannot match it by id. Type, owner and isLocal() find it instead.
                return cached.req_id == entry.req_id
                    || (cached.msg_type == entry.msg_type && cached.owner_light_id == me && cached.isLocal());
            },
        .unmatchedLog = "TeamChatRead did not find the current one, msg_type: chat_text, req_id{0}",
        .logsEntryId = true};
}

TeamChatKind AskForLives(bool isAskedForOnly)
{
    return {.isFresh = FullOrNewOfOthers,
        .isSame =
            [](const Entry& cached, const Entry& entry, int me) {
                // The second test lets the server's copy of the player's own ask replace the local
                // one, whose content need not hold the server's req_id yet.
                return SameAction(cached, entry)
                    || (cached.msg_type == entry.msg_type && entry.owner_light_id == me && cached.owner_light_id == me
                        && cached.isLocal());
            },
        .unmatchedLog = "TeamChatRead did not find the current one, msg_type: askfor, req_id{0}",
        .isAskedForOnly = isAskedForOnly,
        .count =
            [](const Entry& entry, const ChatReadContext& read) {
                // Milliseconds become seconds as a double, which keeps the fraction: 1500 gives
                // 1.5. An ask made before the player joined, or at that very moment, adds nothing
                // to the badge.
                const bool joinedBefore = read.joinTime < DateTime::FromUnixSeconds(double(entry.created) / 1000);
                return FullOrNewOfOthers(entry, read) && entry.msg_content.can_response && joinedBefore ? 1 : 0;
            }};
}

TeamChatKind ChestNote()
{
    // An older entry in a partial read is an update here, whoever owns it. Without a cached match
    // it is dropped, so this kind needs no unmatchedLog.
    return {.isFresh = FullOrNew,
        .isSame = [](const Entry& cached, const Entry& entry,
                      int) { return SameAction(cached, entry) && cached.owner_light_id == entry.owner_light_id; },
        .dropsUnmatched = true,
        .isAskedForOnly = true,
        .count = [](const Entry& entry,
                     const ChatReadContext&) { return TeamsManager::instance().CanClaimKey(entry) ? 1 : 0; }};
}

TeamChatKind PassGift()
{
    return {.isFresh = FullOrNew,
        .isSame = [](const Entry& cached, const Entry& entry,
                      int) { return SameAction(cached, entry) || SameOwner(cached, entry); },
        .unmatchedLog = "TeamChatRead did not find the current one, msg_type: season_pass, req_id{0}"};
}

TeamChatKind SaleGift()
{
    return {.isFresh = FullOrNew,
        .isSame = [](const Entry& cached, const Entry& entry,
                      int) { return cached.req_id == entry.req_id || SameOwner(cached, entry); },
        .unmatchedLog = "TeamChatRead did not find the current one, msg_type: team_sale, req_id{0}",
        .logsEntryId = true,
        .isAskedForOnly = true};
}

} // namespace

TeamChatKind* Find(std::string_view msgType)
{
    // A plain lookup, unlike operator[], adds no empty kind for an unknown type.
    const auto kind = s_kinds->find(msgType);
    return kind == s_kinds->end() ? nullptr : &kind->second;
}

void AddAll()
{
    // Each assignment below replaces the whole record, so a count or row set on a kind before this
    // call would be lost.
    auto& kinds = *s_kinds;
    kinds["text"] = Note();
    kinds["chat_text"] = Message();
    kinds["askfor"] = AskForLives(true);
    kinds["askforpack"] = AskForLives(false);
    kinds["claimed_object"] = ChestNote();
    kinds["season_pass"] = PassGift();
    kinds["team_sale"] = SaleGift();
}

} // namespace rummage::TeamChatKinds
