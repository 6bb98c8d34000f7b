// The rankings on the community collection's screen. Folded, it shows the three best players of the world and a
// button for more; unfolded, the players of the world or of the player's country, or the teams, by community items,
// with the player's own row pinned to the nearer edge while it is out of view. Replies are kept for a minute.
#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "features/events/holiday/community/CommunityCollectionRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

class CommunityLeaderboardsRow;
class RecyclingList;

class CommunityCollectionLeaderboardsPanel : public Component {
public:
    enum class Ranking { NONE, GLOBAL, LOCAL, TEAMS };
    /// Seconds of an open panel for which a reply is used again.
    static constexpr float CACHE_SECONDS = 60;

    /// Binds the children and folds the panel.
    void Init();
    /// Fills the three best players, from the kept world ranking when it is fresh.
    void GetTopThreePlayersGlobalOnly();
    /// Empties the lists, and opens the players again when unfolded.
    void Refresh();

    Ranking ranking() const { return m_ranking; }

private:
    /// The last replies and their ages, shared by every panel of the run.
    struct Caches {
        std::optional<std::vector<GameLeaderboardsHolidayEntryResponse>> globalPlayers;
        std::optional<std::vector<GameLeaderboardsHolidayEntryResponse>> localPlayers;
        std::optional<std::vector<GameLeaderboardsHolidayTeamsEntryResponse>> teams;
        float globalAge = 0;
        float localAge = 0;
        float teamsAge = 0;
    };
    static inline PerRun<Caches> s_caches;

    void Update() override;
    void OnButtonClicked(const std::string& name);
    void InnerRefresh();
    void ClickTab(bool players);
    void OpenPlayers(bool local);
    void OpenTeams();
    void FillPlayers(std::vector<GameLeaderboardsHolidayEntryResponse> entries);
    void FillTeams(std::vector<GameLeaderboardsHolidayTeamsEntryResponse> entries);
    void ClearListPanels();
    void FillHallOfFame();
    static void InitLeader(Object& leader, const GameLeaderboardsHolidayEntryResponse& entry);
    void FillPinned(int rank);
    void UpdatePinned();
    void HideOtherOptions(CommunityLeaderboardsRow& opened);
    RecyclingList& shownList() const;
    std::string listPanel() const;

    Ranking m_ranking = Ranking::NONE;
    bool m_showFullLeaderboards = false;
    std::vector<GameLeaderboardsHolidayEntryResponse> m_players;
    std::vector<GameLeaderboardsHolidayTeamsEntryResponse> m_teams;
    /// The own entry's index in the shown list, and whether the server ranked it.
    std::optional<int> m_ownIndex;
    bool m_ownIsRanked = false;
    Ref<RecyclingList> m_playersList;
    Ref<RecyclingList> m_teamsList;
};

} // namespace rummage
