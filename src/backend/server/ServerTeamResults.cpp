// What the team is owed: the won levels' results (chest keys, community items), the chat's answers (a life given, a
// key claimed from a note, a mate's gift claimed) and the mates' gifts of the player's purchases (a teams-sale offer,
// the premium season pass). A kill or a lost network must neither lose nor repeat them, so each waits in the profile
// until the server answers that it took it, and the server counts a repeat once: a result by an id of its own, an
// answer by the entry that it answers, a gift by its offer and period.
#include "backend/server/ServerManager.h"
#include "backend/server/ServerPaths.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/values/DateTime.h"
#include "engine/values/Strings.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace rummage {
namespace {

/// In seconds, between tries while the server has taken none of those sent.
constexpr float RETRY_INTERVAL = 30;
constexpr int RESULT_TIMEOUT = 8;

ProfileTeamResults& Owed()
{
    return Profile::instance().teamResults();
}

/// The server's answers to what it will never take: a malformed request, an entry that the player may no longer
/// answer or that is gone, a player who is in no team.
bool IsRefusal(int code)
{
    return code == 400 || code == 403 || code == 404 || code == 466;
}

/// The entry of `owed` that `key` names, once `reply` is final: the server took it or will never take it. End while it
/// is to be sent again.
template <class T, class Key, class Projection>
auto Settled(std::vector<T>& owed, const Key& key, Projection by, const ServerReply& reply)
{
    if (!reply.isSuccess() && !IsRefusal(reply.code))
        return owed.end();
    return std::ranges::find(owed, key, by);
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

/// Moves a saved running total, which stops at either end of its range.
void Move(int64_t& total, int64_t by)
{
    if (__builtin_add_overflow(total, by, &total))
        total = by < 0 ? INT64_MIN : INT64_MAX;
}

int KeysOf(const TeamResult& result)
{
    return result.gameMode == static_cast<int>(ServerManager::GameMode::TEAM_CHEST) ? result.amount : 0;
}

int KeysOf(const TeamAnswer& answer)
{
    return answer.kind == TeamAnswer::Kind::CLAIM_KEY ? 1 : 0;
}

int GiftsOf(const TeamAnswer& answer)
{
    return answer.kind == TeamAnswer::Kind::CLAIM_SALE_GIFT || answer.kind == TeamAnswer::Kind::CLAIM_PASS_GIFT ? 1 : 0;
}

const char* PathOf(TeamAnswer::Kind kind)
{
    switch (kind) {
    case TeamAnswer::Kind::GIVE: return ServerPath::TEAM_CHAT_GIVE;
    case TeamAnswer::Kind::CLAIM_KEY: return ServerPath::TEAM_CHAT_CLAIM_ACTION;
    case TeamAnswer::Kind::CLAIM_SALE_GIFT: return ServerPath::TEAM_CHAT_CLAIM_SALE;
    case TeamAnswer::Kind::CLAIM_PASS_GIFT: return ServerPath::SEASON_PASS_CLAIM;
    }
    return nullptr;
}

int PostsOf(const TeamGift& gift)
{
    return gift.kind == TeamGift::Kind::TEAMS_SALE ? 1 : 0;
}

std::pair<const char*, Json> RequestOf(const TeamGift& gift)
{
    Json body = Json::Object();
    if (gift.kind == TeamGift::Kind::TEAMS_SALE) {
        body.Set(
            "metadata", Json::Object({{"unlimited_lives_amount", gift.livesMinutes}, {"offer_type", gift.offerType}}));
        body.Set("desired", gift.mates);
        body.Set("period_start", DateTime::FromUnixSeconds(double(gift.period)).ToString("yyyy-MM-dd HH:mm:ss"));
    }
    // Named, so that a gift that arrives after the player left the team of the purchase still goes to its mates.
    if (gift.team != 0)
        body.Set("team_id", gift.team);
    return {gift.kind == TeamGift::Kind::TEAMS_SALE ? ServerPath::TEAM_CHAT_POST_SALE : ServerPath::SEASON_PASS_UPDATE,
        std::move(body)};
}

} // namespace

void ServerManager::QueueTeamResult(int level, int score, int amount, GameMode mode)
{
    if (amount <= 0)
        return;
    Owed().pending.push_back(
        {NewResultId(), static_cast<int>(mode), level, score, amount, Profile::instance().teams().teamId});
    Move(Owed().chestKeys, KeysOf(Owed().pending.back()));
    m_areResultsDue = true;
}

bool ServerManager::QueueTeamAnswer(int reqId, TeamAnswer::Kind kind)
{
    if (isAnswerWaiting(reqId))
        return false;
    Owed().answers.push_back({reqId, kind});
    Move(Owed().chestKeys, KeysOf(Owed().answers.back()));
    Move(Owed().giftsClaimed, GiftsOf(Owed().answers.back()));
    m_areResultsDue = true;
    return true;
}

bool ServerManager::isAnswerWaiting(int reqId)
{
    return std::ranges::find(Owed().answers, reqId, &TeamAnswer::reqId) != Owed().answers.end();
}

bool ServerManager::QueueTeamGift(TeamGift gift)
{
    if (std::ranges::find(Owed().gifts, gift.key(), &TeamGift::key) != Owed().gifts.end())
        return false;
    gift.team = Profile::instance().teams().teamId;
    Owed().gifts.push_back(gift);
    Move(Owed().giftsPosted, PostsOf(gift));
    if (ServerManager* client = existing())
        client->m_areResultsDue = true;
    return true;
}

void ServerManager::Update()
{
    const bool isOnline = Device::current().isInternetReachable;
    m_areResultsDue = m_areResultsDue || (isOnline && !m_wasOnline);
    m_wasOnline = isOnline;
    m_sinceResultsSent += Time::unscaledDeltaTime();
    if (m_initialized && hasToken() && (m_areResultsDue || m_sinceResultsSent >= RETRY_INTERVAL)) {
        m_areResultsDue = false;
        m_sinceResultsSent = 0;
        SendTeamResults();
        SendTeamAnswers();
        SendTeamGifts();
    }
}

void ServerManager::SendTeamResults()
{
    for (const TeamResult& result : Owed().pending) {
        if (!m_sendingResults.insert(result.id).second)
            continue;
        Json body = LevelResult(result.level, result.score, result.amount, false, GameMode(result.gameMode));
        body.Set("result_id", result.id);
        // Named, so that a result that arrives after the player left its team still counts for that team.
        if (result.team != 0)
            body.Set("team_id", result.team);
        AddRequest(
            ServerPath::SEND_DATA, body, this,
            [this, id = result.id](const ServerReply& reply) { OnTeamResultReply(id, reply); }, RESULT_TIMEOUT);
    }
}

void ServerManager::SendTeamAnswers()
{
    for (const TeamAnswer& answer : Owed().answers) {
        const char* path = PathOf(answer.kind);
        if (!path || !m_sendingAnswers.insert(answer.reqId).second)
            continue;
        AddRequest(
            path, Json::Object({{"req_id", answer.reqId}}), this,
            [this, reqId = answer.reqId](const ServerReply& reply) { OnTeamAnswerReply(reqId, reply); },
            RESULT_TIMEOUT);
    }
}

void ServerManager::SendTeamGifts()
{
    for (const TeamGift& gift : Owed().gifts) {
        const std::string key = gift.key();
        if (!m_sendingGifts.insert(key).second)
            continue;
        auto [path, body] = RequestOf(gift);
        AddRequest(
            path, body, this, [this, key](const ServerReply& reply) { OnTeamGiftReply(key, reply); }, RESULT_TIMEOUT);
    }
}

void ServerManager::OnTeamResultReply(const std::string& id, const ServerReply& reply)
{
    m_sendingResults.erase(id);
    const auto result = Settled(Owed().pending, id, &TeamResult::id, reply);
    if (result == Owed().pending.end())
        return;
    if (!reply.isSuccess()) {
        Log::Warning("The server refused team result {}: {}", id, reply.text);
        Move(Owed().chestKeys, -KeysOf(*result));
    }
    Owed().pending.erase(result);
    Profile::Save();
}

void ServerManager::OnTeamAnswerReply(int reqId, const ServerReply& reply)
{
    m_sendingAnswers.erase(reqId);
    const auto answer = Settled(Owed().answers, reqId, &TeamAnswer::reqId, reply);
    if (answer == Owed().answers.end())
        return;
    const TeamAnswer answered = *answer;
    Owed().answers.erase(answer);
    // Only 202 says that the answer was taken; any other reply that is final took nothing.
    if (reply.code != ResultCode::ACCEPTED_RESPONSE_CLIENT) {
        Move(Owed().chestKeys, -KeysOf(answered));
        Move(Owed().giftsClaimed, -GiftsOf(answered));
    }
    OnTeamAnswered.Raise(answered, reply.code);
    Profile::Save();
}

void ServerManager::OnTeamGiftReply(const std::string& key, const ServerReply& reply)
{
    m_sendingGifts.erase(key);
    const auto gift = Settled(Owed().gifts, key, &TeamGift::key, reply);
    if (gift == Owed().gifts.end())
        return;
    // Only 202 says that the gift was taken, for the first time or again; any other final reply took nothing.
    if (reply.code != ResultCode::ACCEPTED_RESPONSE_CLIENT) {
        Log::Warning("The server refused the team gift {}: {}", key, reply.text);
        Move(Owed().giftsPosted, -PostsOf(*gift));
    }
    Owed().gifts.erase(gift);
    Profile::Save();
}

} // namespace rummage
