// The monthly medal season: a medal for every won level, the player's count on the game server, and the boards of
// the best players and teams of the season that the leaderboards tab shows.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/DateTime.h"
#include "features/leaderboards/LeaderboardsRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class LeaderboardsManager : public ManagerBase, public Singleton<LeaderboardsManager> {
public:
    enum class Status { ACTIVE = 0, OFFLINE = 1 };

    /// A board is asked for again once it is this old, on the device's clock.
    static constexpr TimeSpan REFRESH_INTERVAL = TimeSpan::FromSeconds(60);

    template <class Entry>
    using BoardCallback = std::function<void(bool success, const std::vector<Entry>& board)>;

    void Init() override;

    /// ACTIVE while the game server can be asked for the boards.
    Status status() const;
    /// The season that runs, by the server's clock where it is known: its UTC month as "yyyyMM".
    static std::string CurrentSeason();
    /// When the season that runs ends, in UTC.
    static DateTime SeasonEnd();

    /// Adds to the medals of the season that runs, emptying those of a past one first, and tells the server.
    void AddMedals(int count);
    /// The player's medals of the season that runs.
    int medals() const;

    /// For the player's own light id the player's nickname, or "You" while there is none; else `nick`.
    static std::string GetTheRelevantName(const std::string& nick, int userLightId);

    /// The best players of the season. The callback runs once: at once with a board received within
    /// REFRESH_INTERVAL, else on the reply, unless `owner` has gone.
    void RequestPlayers(const Owner& owner, BoardCallback<LeaderboardsPlayerEntry> callback);
    void RequestTeams(const Owner& owner, BoardCallback<LeaderboardsTeamEntry> callback);

private:
    template <class Entry>
    struct Cache {
        std::vector<Entry> board;
        DateTime receivedAt = DateTime::MIN;
        std::string season;
    };

    void Update() override;
    /// Empties the medals when the profile holds those of another season.
    void StartSeasonIfNew();
    void UploadMedals();
    template <class Entry>
    void Request(const char* path, Cache<Entry>& cache, const Owner& owner, BoardCallback<Entry> callback);

    Cache<LeaderboardsPlayerEntry> m_players;
    Cache<LeaderboardsTeamEntry> m_teams;
    bool m_checkedSeasonOnline = false;
};

} // namespace rummage
