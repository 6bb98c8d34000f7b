// The lives inbox, which turns the lives that team mates gave into vouchers, each once, and the player's own filters of
// the chat: blocked team mates and removed messages.
#include "backend/server/ServerManager.h"
#include "economy/lives/LivesManager.h"
#include "engine/scene/Time.h"
#include "features/teams/TeamEndpoints.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/economy/ProfileLives.h"
#include "profile/social/ProfileTeams.h"

#include <algorithm>

namespace rummage {
namespace {

using namespace TeamEndpoints;

ProfileTeams& Entry()
{
    return Profile::instance().teams();
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::ranges::find(list, value) != list.end();
}

/// A life given by a team mate; anything else that the storage holds reads as empty.
StorageReadEntryResponse StorageEntryOf(const Json& element)
{
    if (element["metadata"]["id"].asString() != "gift")
        return {};
    return {element["resp_id"].asInt(), element["nick"].asString(), "gift", DateTime::MIN};
}

} // namespace

void TeamsManager::UpdateInbox()
{
    m_inboxTimer += Time::deltaTime();
    const bool isDue = !m_inboxCalledFirstTime || m_forceInboxCallOnce
        || (m_inboxTimer >= INBOX_CALL_INTERVAL && isMyAskLivesActive);
    if (!isDue)
        return;
    m_inboxCalledFirstTime = true;
    m_forceInboxCallOnce = false;
    m_inboxTimer = 0;
    StorageRead(
        [this](bool success, const std::vector<StorageReadEntryResponse>& data) { HanldeStorageRead(success, data); });
}

void TeamsManager::StorageRead(std::function<void(bool, const std::vector<StorageReadEntryResponse>&)> callback)
{
    if (!ServerManager::hasToken() || teamId() == 0)
        return;
    Send(STORAGE_READ, {}, [this, callback](const TeamReply& reply) {
        if (!reply.isSuccess || !reply.data.isArray())
            return callback(false, {});
        std::vector<StorageReadEntryResponse> entries;
        for (const Json& element : reply.data.items())
            entries.push_back(StorageEntryOf(element));
        callback(true, entries);
        StorageAccept(entries);
    });
}

void TeamsManager::StorageAccept(const std::vector<StorageReadEntryResponse>& data)
{
    std::string ids;
    for (const StorageReadEntryResponse& entry : data) {
        if (!entry.isEmpty())
            ids += (ids.empty() ? "" : ",") + std::to_string(entry.resp_id);
    }
    if (!ServerManager::hasToken() || ids.empty())
        return;
    Send(STORAGE_ACCEPT, {ids}, {});
}

void TeamsManager::HanldeStorageRead(bool success, const std::vector<StorageReadEntryResponse>& data)
{
    // A failed read knows nothing of what was acknowledged, so the record of lives received stays.
    if (!success)
        return;
    for (const StorageReadEntryResponse& entry : data) {
        if (entry.isEmpty() || IsStorageLiveAlreadyExists(entry.resp_id))
            continue;
        // One save, or a kill between two would leave the life marked as received and never given.
        SaveAsOne([&] {
            MarkGotStorageLive(entry.resp_id);
            if (Profile::instance().lives().vouchers.size() < size_t{MAX_VOUCHERS_FOR_HELPS})
                LivesManager::instance().AddVoucher(LifeVoucher::SourceType::TEAM_MATE, entry.nick, 1);
        });
    }
    if (data.empty() && !Entry().storageLivesRespId.empty())
        RemoveAllStorageLives();
}

bool TeamsManager::IsStorageLiveAlreadyExists(int respId)
{
    return Contains(Entry().storageLivesRespId, respId);
}

void TeamsManager::MarkGotStorageLive(int respId)
{
    Entry().storageLivesRespId.push_back(respId);
    Profile::Save();
}

void TeamsManager::RemoveAllStorageLives()
{
    Entry().storageLivesRespId.clear();
    Profile::Save();
}

void TeamsManager::BlockUser(int uid)
{
    if (Contains(Entry().blockedUsers, uid))
        return;
    Entry().blockedUsers.push_back(uid);
    Profile::Save();
}

void TeamsManager::UnblockUser(int uid)
{
    if (std::erase(Entry().blockedUsers, uid) > 0)
        Profile::Save();
}

bool TeamsManager::IsUserBlocked(int uid)
{
    return Contains(Entry().blockedUsers, uid);
}

void TeamsManager::RemoveChatMessage(int reqId)
{
    if (reqId == 0 || Contains(Entry().removedMessages, reqId))
        return;
    Entry().removedMessages.push_back(reqId);
    Profile::Save();
}

bool TeamsManager::IsChatMessageRemoved(int reqId)
{
    return Contains(Entry().removedMessages, reqId);
}

} // namespace rummage
