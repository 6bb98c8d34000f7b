// The community collection's three asks of the game server: the two rankings and the sum over all players.
#include "backend/server/ServerManager.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"

namespace rummage {
namespace {

constexpr const char* PLAYERS_PATH = "game/leaderboards_holiday";
constexpr const char* TEAMS_PATH = "game/leaderboards_holiday_teams";
constexpr const char* SUM_PATH = "game/leaderboards_holiday_sum";
constexpr int TIMEOUT = 4;

/// The reply's rows, or none when it failed or brought no array.
template <class Entry>
std::optional<std::vector<Entry>> RowsOf(const ServerReply& reply)
{
    // An empty array still counts as an answer: the optional then holds an empty list, which is
    // not the same as holding nothing.
    if (!reply.isSuccess() || !reply.data.isArray())
        return std::nullopt;
    return Entry::ListFrom(reply.data);
}

} // namespace

void CommunityCollectionManager::GameLeaderboardsPlayers(PlayersCallback callback, bool is_local)
{
    // Without a token the callback runs before this method returns, so a caller must have its own
    // state ready before it asks.
    if (!ServerManager::hasToken())
        return callback(false, {});
    ServerManager::instance().AddRequest(
        PLAYERS_PATH, Json::Object({{"geo", is_local ? 1 : 0}}), this,
        [callback = std::move(callback)](const ServerReply& reply) {
            const auto rows = RowsOf<GameLeaderboardsHolidayEntryResponse>(reply);
            // The flag tells apart what the rows alone cannot: an empty ranking gives true with no
            // rows, a failed request gives false with no rows.
            callback(rows.has_value(), rows.value_or(std::vector<GameLeaderboardsHolidayEntryResponse>{}));
        },
        TIMEOUT);
}

void CommunityCollectionManager::GameLeaderboardsTeams(TeamsCallback callback)
{
    if (!ServerManager::hasToken())
        return callback(false, {});
    ServerManager::instance().AddRequest(
        TEAMS_PATH, Json::Object(), this,
        [callback = std::move(callback)](const ServerReply& reply) {
            const auto rows = RowsOf<GameLeaderboardsHolidayTeamsEntryResponse>(reply);
            callback(rows.has_value(), rows.value_or(std::vector<GameLeaderboardsHolidayTeamsEntryResponse>{}));
        },
        TIMEOUT);
}

void CommunityCollectionManager::GameLeaderboardsSum()
{
    // Until a sum has come the timer is not looked at, so each call with a token sends a request.
    if (!ServerManager::hasToken() || (m_didGotDetailsFromServer && m_checkSumTimer < CHECK_SUM_DURATION))
        return;
    // The wait starts with the ask and not with its answer, so once a sum is known a failed
    // request also waits the full time.
    m_checkSumTimer = 0;
    ServerManager::instance().AddRequest(
        SUM_PATH, Json::Object(), this,
        [this](const ServerReply& reply) {
            // A reply without a record leaves the last known sum standing.
            if (reply.hasRecord())
                setCurrentGlobalCurrency(reply.data["holiday_items_sum"].asInt());
        },
        TIMEOUT);
}

void CommunityCollectionManager::ReadAppOpen(const Json& data)
{
    // The field is optional in this reply, and one without it must not overwrite the known sum.
    if (data["holiday_items_sum"].isNumber())
        setCurrentGlobalCurrency(data["holiday_items_sum"].asInt());
}

} // namespace rummage
