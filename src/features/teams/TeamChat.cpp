// The chat's cache: reads that place entries and queue the changes that the chat rows follow, the badge count, and
// the posting operations, which only send and report. The rows and the changes name entries by their ids, so that
// nothing that shifts the cache moves a change onto another entry.
#include "backend/OnlineTimeManager.h"
#include "backend/server/ServerManager.h"
#include "backend/server/ServerReply.h"
#include "engine/core/Log.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamEndpoints.h"
#include "features/teams/TeamsHooks.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace rummage {
namespace {

using namespace TeamEndpoints;

constexpr int ASKS_READ_LIMIT = 100;

// The result refers into the reply and lives no longer than it. Both reads catch the throw and
// answer their callback with a failure.
const Json& EntriesOf(const TeamReply& reply)
{
    if (!reply.data.isArray())
        throw std::invalid_argument("a chat read must answer an array");
    return reply.data;
}

/// An entry as read. One whose answer from the player still waits for the server cannot be answered again.
TeamChatReadEntryResponse Read(const Json& element)
{
    TeamChatReadEntryResponse entry = TeamChatReadEntryResponse::From(element);
    if (ServerManager::isAnswerWaiting(entry.msg_content.req_id))
        entry.msg_content.can_response = false;
    return entry;
}

} // namespace

// A bound of 0 marks the read as full, and any other value as incremental. The player's id, the
// join time and the clock are taken once, so that all entries of a read are judged against the
// same moment.
ChatReadContext TeamsManager::ReadContext(int64_t lastUpdatedGreater) const
{
    return {
        lastUpdatedGreater == 0, lastUpdatedGreater, userLightId(), joinTime(), OnlineTimeManager::instance().utcNow()};
}

void TeamsManager::TeamChatRead(
    Callback<bool, const std::vector<TeamChatReadEntryResponse>&, const std::vector<JoinTeamPendingsResponse>*>
        callback,
    int limit, int64_t lastUpdatedGreater)
{
    // The context is built when the reply arrives, so its clock and join time belong to the moment
    // of placing and not of sending.
    Send(CHAT_READ, {lastUpdatedGreater, limit}, [this, callback, lastUpdatedGreater](const TeamReply& reply) {
        OnChatRead(reply, ReadContext(lastUpdatedGreater), callback);
    });
}

void TeamsManager::OnChatRead(const TeamReply& reply, const ChatReadContext& read,
    const Callback<bool, const std::vector<TeamChatReadEntryResponse>&, const std::vector<JoinTeamPendingsResponse>*>&
        callback)
{
    if (!reply.isSuccess)
        return callback(false, {}, nullptr);
    std::vector<TeamChatReadEntryResponse> entries;
    int count = 0;
    try {
        // The shape is checked before anything is cleared, so a reply that is not an array leaves
        // the cache and the badge count untouched.
        const Json& data = EntriesOf(reply);
        // A full read starts over. Old changes would name ids that the cache no longer holds, and
        // the old count would be added to a second time. The event is raised before the first
        // entry is placed, so its listeners find the cache empty.
        if (read.isFull) {
            m_chat.clear();
            m_chatChanges.clear();
            m_chatRequestsFromTeamValue = 0;
            OnForceCleanChat.Raise();
        }
        for (size_t i = 0; i < data.size(); ++i) {
            entries.push_back(Read(data[i]));
            // Place takes a copy, so the ids that the cache assigns do not appear in the entries
            // given to the callback. The index in the reply is the place in the cache: with A, B
            // cached, a reply of fresh X, Y gives X, Y, A, B.
            count += Place(entries.back(), i, read);
        }
    } catch (const std::exception&) {
        return callback(false, {}, nullptr);
    }
    FinishChatRead(count, entries, callback);
}

void TeamsManager::FinishChatRead(int count, const std::vector<TeamChatReadEntryResponse>& entries,
    const Callback<bool, const std::vector<TeamChatReadEntryResponse>&, const std::vector<JoinTeamPendingsResponse>*>&
        callback)
{
    // Join requests matter only to the leader of a team that is not public. For everyone else the
    // read ends here, with null for the requests.
    if (!isUserTeamLeader() || isMyTeamPublic()) {
        m_chatRequestsFromTeamValue += count;
        OnUpdateHelpsAmountAvailable.Raise(m_chatRequestsFromTeamValue);
        return callback(true, entries, nullptr);
    }
    m_pendingJoinRequests.clear();
    // The badge and the callback wait for this second read. Its success flag is ignored: null adds
    // no requests, and the chat read still counts as successful. From a badge of 0, two counted
    // entries and three requests give 5.
    ReadTeamJoinPendings(
        {this, [this, count, entries, callback](bool, const std::vector<JoinTeamPendingsResponse>* found) {
             if (found)
                 m_pendingJoinRequests.insert(m_pendingJoinRequests.end(), found->begin(), found->end());
             m_chatRequestsFromTeamValue += count + int(m_pendingJoinRequests.size());
             OnUpdateHelpsAmountAvailable.Raise(m_chatRequestsFromTeamValue);
             callback(true, entries, found);
         }});
}

// Puts one entry into the cache by the rules of its kind and returns what it adds to the badge. A
// kind without isSame, or an entry that the kind calls fresh, is inserted; otherwise the entry is
// an update and its cached counterpart is looked for.
int TeamsManager::Place(TeamChatReadEntryResponse entry, size_t index, const ChatReadContext& read)
{
    TeamChatKind* kind = TeamChatKinds::Find(entry.msg_type);
    if (!kind) {
        // A placeholder takes the slot of an unsupported kind, so the entries after it keep their
        // positions from the reply.
        Insert(TeamChatReadEntryResponse{.msg_type = "unknown", .avatar_id = 0, .frame_id = 0}, index);
        return 0;
    }
    // Here the flag is only raised; OnAsksRead lowers it once the player's ask is gone from the
    // server's list.
    if ((entry.msg_type == "askfor" || entry.msg_type == "askforpack") && read.IsMine(entry))
        isMyAskLivesActive = true;
    // Counted before the entry is moved away below. The count stands whether the entry is
    // inserted, replaces another or is dropped.
    const int count = kind->count ? kind->count(entry, read) : 0;
    if (!kind->isSame || kind->isFresh(entry, read)) {
        Insert(std::move(entry), index);
        return count;
    }
    const auto same = std::ranges::find_if(
        m_chat, [&](const TeamChatReadEntryResponse& cached) { return kind->isSame(cached, entry, read.me); });
    if (same != m_chat.end()) {
        Replace(size_t(same - m_chat.begin()), std::move(entry));
    } else if (!kind->dropsUnmatched) {
        const int id = kind->logsEntryId ? entry.req_id : entry.msg_content.req_id;
        // The pattern comes from the kind at run time, hence fmt::runtime. It may use one
        // argument, the id; a pattern that does not fit throws, and OnChatRead then fails the
        // whole read.
        Log::Write(Log::Level::WARNING, fmt::format(fmt::runtime(kind->unmatchedLog), id));
        Insert(std::move(entry), index);
    }
    return count;
}

void TeamsManager::Insert(TeamChatReadEntryResponse entry, size_t position)
{
    entry.id = ++m_lastEntryId;
    // A position past the end appends: 7 in a cache of three entries becomes 3.
    position = std::min(position, m_chat.size());
    // InsertLocalEntry relies on an insertion queuing exactly one change, at the back.
    m_chatChanges.push_back({entry.id, ChatAction::CREATE});
    m_chat.insert(m_chat.begin() + std::ptrdiff_t(position), std::move(entry));
}

void TeamsManager::Replace(size_t position, TeamChatReadEntryResponse entry)
{
    // The cached id must be carried over before the assignment overwrites it, or the row would
    // lose its entry. The position must be a valid one.
    entry.id = m_chat[position].id;
    m_chatChanges.push_back({entry.id, ChatAction::EDIT});
    m_chat[position] = std::move(entry);
}

void TeamsManager::TeamChatReadOnlyAsks(Callback<bool, const std::vector<TeamChatReadEntryResponse>&> callback)
{
    Send(CHAT_READ, {0, ASKS_READ_LIMIT}, [this, callback](const TeamReply& reply) { OnAsksRead(reply, callback); });
}

// Refreshes the badge and finds closed asks without placing anything in the cache. A failed reply
// leaves the badge value as it was.
void TeamsManager::OnAsksRead(
    const TeamReply& reply, const Callback<bool, const std::vector<TeamChatReadEntryResponse>&>& callback)
{
    if (!reply.isSuccess)
        return callback(false, {});
    std::vector<TeamChatReadEntryResponse> entries;
    int count = 0;
    const ChatReadContext read = ReadContext(0);
    try {
        const Json& data = EntriesOf(reply);
        m_chatRequestsFromTeamValue = 0;
        for (const Json& element : data.items()) {
            const TeamChatKind* kind = TeamChatKinds::Find(element["msg_type"].asString());
            if (!kind || !kind->isAskedForOnly) {
                // A blank entry stands for each other kind, so the result keeps the indexes of the
                // reply.
                entries.emplace_back();
                continue;
            }
            entries.push_back(Read(element));
            if (entries.back().msg_type == "askfor")
                entries.back().created = entries.back().last_updated = 0;
            // The element is read again because the stored copy of an ask has just lost its times,
            // and the kind must count with the real ones.
            if (kind->count)
                count += kind->count(Read(element), read);
        }
    } catch (const std::exception&) {
        return callback(false, {});
    }
    // A cached ask that the reply no longer lists is closed: with request 7 cached and only 5 and
    // 9 listed, a DELETE is queued for 7. Local entries are passed over, since the server has not
    // confirmed them. The entry itself stays in the cache here, as erasing would break the loop.
    for (const TeamChatReadEntryResponse& cached : m_chat) {
        const bool isStillOpen = std::ranges::any_of(entries, [&](const TeamChatReadEntryResponse& entry) {
            return entry.msg_type == "askfor" && entry.msg_content.req_id == cached.msg_content.req_id;
        });
        if (cached.msg_type != "askfor" || cached.isLocal() || isStillOpen)
            continue;
        if (cached.owner_light_id == read.me) {
            // What the closed ask brought in is fetched at the next frame.
            isMyAskLivesActive = false;
            m_forceInboxCallOnce = true;
        }
        m_chatChanges.push_back({cached.id, ChatAction::DELETE});
    }
    m_chatRequestsFromTeamValue += count;
    OnUpdateHelpsAmountAvailable.Raise(m_chatRequestsFromTeamValue);
    callback(true, entries);
}

bool TeamsManager::CanClaimKey(const TeamChatReadEntryResponse& message) const
{
    const int64_t resetTime = Profile::instance().teams().resetTimeOfTeamChestMissions;
    // The reset time is in milliseconds, and one day before it the current mission day began. With
    // a reset at Tuesday 00:00, a player who joined on Monday at 09:00 cannot claim yet, while one
    // who joined at Monday 00:00 or earlier can.
    const DateTime dayStart = DateTime::FromUnixSeconds(double(resetTime) / 1000).AddDays(-1);
    return TeamsHooks::isTeamGoalRunning() && joinTime() <= dayStart && message.msg_content.can_response
        && message.owner_light_id != userLightId();
}

void TeamsManager::CleanAllChat()
{
    m_chat.clear();
    m_chatChanges.clear();
    m_chatRequestsFromTeamValue = 0;
    // Nothing refills the cache here, unlike in a full read, so a new read is requested.
    forceChatReadCall = true;
    OnForceCleanChat.Raise();
}

// The pointer leads into the cache, and an insertion or removal may invalidate it. Keep the id and
// look the entry up again.
const TeamChatReadEntryResponse* TeamsManager::FindChatEntry(uint64_t id) const
{
    const auto entry = std::ranges::find(m_chat, id, &TeamChatReadEntryResponse::id);
    return entry == m_chat.end() ? nullptr : &*entry;
}

std::optional<size_t> TeamsManager::PositionOf(uint64_t id) const
{
    const auto entry = std::ranges::find(m_chat, id, &TeamChatReadEntryResponse::id);
    return entry == m_chat.end() ? std::nullopt : std::optional(size_t(entry - m_chat.begin()));
}

// Shows the player's own post before the server confirms it. The returned id is the handle for
// finding or removing it later.
uint64_t TeamsManager::InsertLocalEntry(TeamChatReadEntryResponse entry, size_t position)
{
    entry.req_id = TeamChatReadEntryResponse::LOCAL_REQ_ID;
    Insert(std::move(entry), position);
    // Its row is made at once; the changes that a read left for the rows stay as they were.
    m_chatChanges.pop_back();
    return m_lastEntryId;
}

// Queues no DELETE, so the caller must see to the row. An unknown id changes nothing.
void TeamsManager::RemoveChatEntry(uint64_t id)
{
    std::erase_if(m_chat, [id](const TeamChatReadEntryResponse& entry) { return entry.id == id; });
}

void TeamsManager::TeamChatPost(Callback<int> callback, const std::string& message)
{
    Send(CHAT_POST, {message, 1}, [callback](const TeamReply& reply) {
        // Not being in a team overrides the reply's own code and reaches the caller as a client
        // error.
        callback(reply.isNotInTeam ? ResultCode::ERROR_RESPONSE_CLIENT : reply.code);
    });
}

void TeamsManager::TeamChatAskFor(Callback<bool> callback, int desired)
{
    isMyAskLivesActive = true;
    Send(CHAT_ASK_FOR, {desired, Json::Object({{"id", "gift"}})},
        [callback](const TeamReply& reply) { callback(reply.isSuccess); });
}

bool TeamsManager::TeamChatGive(int reqId)
{
    // A refused answer returns before the counter, so only queued gifts count as lives given.
    if (!ServerManager::instance().QueueTeamAnswer(reqId, TeamAnswer::Kind::GIVE))
        return false;
    int64_t& given = Profile::instance().teamResults().livesGiven;
    // The count stops at INT64_MAX, because signed overflow is undefined.
    given = given < INT64_MAX ? given + 1 : given;
    return true;
}

bool TeamsManager::TeamChatClaimSale(int reqId)
{
    return ServerManager::instance().QueueTeamAnswer(reqId, TeamAnswer::Kind::CLAIM_SALE_GIFT);
}

void TeamsManager::TeamChatPostSale(int offerType, int unlimitedLivesAmount, DateTime periodStart)
{
    ServerManager::QueueTeamGift({.kind = TeamGift::Kind::TEAMS_SALE,
        .offerType = offerType,
        .period = periodStart.unixSeconds(),
        .livesMinutes = unlimitedLivesAmount,
        .mates = m_myTeamDetails.members_total - 1});
}

void TeamsManager::TeamChatPostAction()
{
    const int64_t resetTime = Profile::instance().teams().resetTimeOfTeamChestMissions;
    Send(CHAT_POST_ACTION,
        {m_myTeamDetails.members_total - 1,
            DateTime::FromUnixSeconds(double(resetTime) / 1000).ToString("yyyy-MM-dd HH:mm:ss"), Json::Object()},
        {});
}

bool TeamsManager::TeamChatClaimAction(int reqId)
{
    return ServerManager::instance().QueueTeamAnswer(reqId, TeamAnswer::Kind::CLAIM_KEY);
}

void TeamsManager::TeamChatReportAbuse(int reqId)
{
    Send(CHAT_REPORT_ABUSE, {reqId}, {});
}

void TeamsManager::TeamChatAdminPost(int keysAmount)
{
    Send(CHAT_ADMIN_POST, {Json::Object({{"keys_amount", keysAmount}})}, {});
}

} // namespace rummage
