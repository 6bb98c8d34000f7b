/*
 * Keeps the player's medal count in the profile, tagged with the month it belongs to, and sends it
 * to the server. A win goes through AddMedals, which closes a past season before counting, makes
 * both cached boards stale and uploads the total. Board requests are answered from a cache per
 * board while it is fresh and of the running season, else from the server. Update does a single
 * catch-up once the clock and a token are there.
 */
#include "features/leaderboards/LeaderboardsManager.h"

#include "app/strings/StringManager.h"
#include "backend/server/ServerManager.h"
#include "base/Clock.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/social/ProfileTeams.h"

namespace rummage {
namespace {

constexpr const char* UPDATE_TROPHY = "update/trophy_monthly";
constexpr const char* GAME_LEADERBOARDS = "game/leaderboards_v6";
constexpr const char* GAME_LEADERBOARDS_TEAMS = "game/leaderboard_teams_v5";

ProfileServer& Account()
{
    return Profile::instance().server();
}

/// The server's clock where it is known: a level won offline still counts for the month it was won in.
DateTime Now()
{
    return Clock::isReady() ? Clock::utcNow() : DateTime::UtcNow();
}

} // namespace

void LeaderboardsManager::Init()
{
    m_initialized = true;
}

void LeaderboardsManager::Update()
{
    // The device's month may differ from the server's, so a past season is only closed once the clock is known.
    // Medals won offline reach the server then too.
    if (!m_checkedSeasonOnline && Clock::isReady() && ServerManager::hasToken()) {
        // Set first, so this runs once for the manager's lifetime.
        m_checkedSeasonOnline = true;
        StartSeasonIfNew();
        if (medals() > 0)
            UploadMedals();
    }
}

LeaderboardsManager::Status LeaderboardsManager::status() const
{
    const bool online = ServerManager::hasToken() && Clock::isReady() && Device::current().isInternetReachable;
    return online ? Status::ACTIVE : Status::OFFLINE;
}

std::string LeaderboardsManager::CurrentSeason()
{
    return Now().ToString("yyyyMM");
}

DateTime LeaderboardsManager::SeasonEnd()
{
    // Read once, so that year and month come from the same moment. Any time in December 2030 gives
    // 1 January 2031; in May 2030 it gives 1 June 2030.
    const DateTime now = Now();
    return now.month() == 12 ? DateTime(now.year() + 1, 1, 1) : DateTime(now.year(), now.month() + 1, 1);
}

void LeaderboardsManager::StartSeasonIfNew()
{
    const std::string season = CurrentSeason();
    ProfileServer& account = Account();
    // The same season leaves the count alone, which makes the call harmless to repeat before every
    // change.
    if (account.season == season)
        return;
    account.season = season;
    account.medals = 0;
    Profile::Save();
}

int LeaderboardsManager::medals() const
{
    const ProfileServer& account = Account();
    // A count left from a past month reads as 0 even before StartSeasonIfNew has emptied it, so
    // reading never has to write.
    return account.season == CurrentSeason() ? account.medals.value() : 0;
}

void LeaderboardsManager::AddMedals(int count)
{
    // Must come before the addition, or the medal would join the old month's count and be wiped
    // with it.
    StartSeasonIfNew();
    Account().medals += count;
    // MIN makes both boards older than REFRESH_INTERVAL, so the next request fetches them again
    // instead of showing scores from before the win.
    m_players.receivedAt = m_teams.receivedAt = DateTime::MIN;
    UploadMedals();
}

void LeaderboardsManager::UploadMedals()
{
    // Without a token the count simply stays in the profile for a later upload.
    if (!ServerManager::hasToken())
        return;
    const ProfileServer& account = Account();
    // Sends the season's total, not the step, so the next upload also carries what a failed one
    // did not deliver.
    ServerManager::instance().AddRequest(UPDATE_TROPHY,
        Json::Object({{"season", account.season}, {"medals", account.medals.value()}}), this,
        [](const ServerReply& reply) {
            if (!reply.isSuccess())
                Log::Warning("The server did not take the medals: {}", reply.code);
        });
}

std::string LeaderboardsManager::GetTheRelevantName(const std::string& nick, int userLightId)
{
    // An id of 0 is no identity: without this test a row with no id would take the player's name
    // while the profile has none either.
    if (userLightId == 0 || userLightId != Profile::instance().teams().userLightId)
        return nick;
    const std::string& own = Account().nickname;
    return ServerManager::IsNullEmptyOrNullText(own) ? StringManager::GetString("leaderboardsYouText") : own;
}

void LeaderboardsManager::RequestPlayers(const Owner& owner, BoardCallback<LeaderboardsPlayerEntry> callback)
{
    Request(GAME_LEADERBOARDS, m_players, owner, std::move(callback));
}

void LeaderboardsManager::RequestTeams(const Owner& owner, BoardCallback<LeaderboardsTeamEntry> callback)
{
    Request(GAME_LEADERBOARDS_TEAMS, m_teams, owner, std::move(callback));
}

template <class Entry>
void LeaderboardsManager::Request(
    const char* path, Cache<Entry>& cache, const Owner& owner, BoardCallback<Entry> callback)
{
    const std::string season = CurrentSeason();
    // A board received 59 seconds ago is reused, one of 60 seconds is not. The season test keeps
    // last month's board from being served just after the month turns.
    if (cache.season == season && DateTime::UtcNow() - cache.receivedAt < REFRESH_INTERVAL)
        return callback(true, cache.board);
    // The season is the one at the time of asking, so a reply that arrives after the month turns
    // is not cached as the new month's. The cache is held by reference and is a member of this
    // manager.
    ServerManager::instance().AddRequest(
        path, Json::Object(), owner, [&cache, season, callback = std::move(callback)](const ServerReply& reply) {
            // A failed reply leaves the cached board as it was.
            if (!reply.isSuccess() || !reply.data.isArray())
                return callback(false, {});
            cache = {Entry::ListFrom(reply.data), DateTime::UtcNow(), season};
            callback(true, cache.board);
        });
}

} // namespace rummage
