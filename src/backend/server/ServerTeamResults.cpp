// The won levels' results for the team: chest keys and community items. A kill or a lost network must not lose them,
// so each waits in the profile under an id of its own until the server answers that it took it, and the server
// counts a repeated id once.
#include "backend/server/ServerManager.h"
#include "backend/server/ServerPaths.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/values/Strings.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/account/ProfileTeamResults.h"

#include <random>

namespace rummage {
namespace {

/// In seconds, between tries while the server has taken none of those sent.
constexpr float RETRY_INTERVAL = 30;
constexpr int RESULT_TIMEOUT = 8;
/// The server's answer to a result that it will never take.
constexpr int REFUSED = 400;

std::vector<TeamResult>& Pending()
{
    return Profile::instance().teamResults().pending;
}

/// 128 random bits, so that no two devices or restarts of one, whatever their seeds, make the same id.
std::string NewResultId()
{
    std::random_device source;
    std::string bytes;
    for (int word = 0; word < 4; ++word) {
        const uint32_t bits = source();
        bytes.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    }
    return ToHex(bytes);
}

} // namespace

void ServerManager::QueueTeamResult(int level, int score, int amount, GameMode mode)
{
    if (amount <= 0)
        return;
    Pending().push_back({NewResultId(), static_cast<int>(mode), level, score, amount});
    m_areResultsDue = true;
}

void ServerManager::Update()
{
    const bool isOnline = Device::current().isInternetReachable;
    m_areResultsDue = m_areResultsDue || (isOnline && !m_wasOnline);
    m_wasOnline = isOnline;
    m_sinceResultsSent += Time::unscaledDeltaTime();
    if (m_initialized && hasToken() && (m_areResultsDue || m_sinceResultsSent >= RETRY_INTERVAL))
        SendTeamResults();
}

void ServerManager::SendTeamResults()
{
    m_areResultsDue = false;
    m_sinceResultsSent = 0;
    for (const TeamResult& result : Pending()) {
        if (!m_sendingResults.insert(result.id).second)
            continue;
        Json body = LevelResult(result.level, result.score, result.amount, false, GameMode(result.gameMode));
        body.Set("result_id", result.id);
        AddRequest(
            ServerPath::SEND_DATA, body, this,
            [this, id = result.id](const ServerReply& reply) { OnTeamResultReply(id, reply); }, RESULT_TIMEOUT);
    }
}

void ServerManager::OnTeamResultReply(const std::string& id, const ServerReply& reply)
{
    m_sendingResults.erase(id);
    if (!reply.isSuccess() && reply.code != REFUSED)
        return;
    if (!reply.isSuccess())
        Log::Warning("The server refused team result {}: {}", id, reply.text);
    std::erase_if(Pending(), [&id](const TeamResult& result) { return result.id == id; });
    Profile::Save();
}

} // namespace rummage
