// The rows of the community collection's rankings, a player's and a team's: the place (a medal for the first three),
// the name, the community items, and the player's own row marked. A tap on a row that belongs to a team opens a
// choice to view that team. They are the pieces <CommunityPlayerRow/> and <CommunityTeamRow/>.
#pragma once

#include "engine/scene/Component.h"
#include "features/events/holiday/community/CommunityCollectionRecords.h"

#include <functional>

namespace rummage {

class RectTransform;

/// What both rows do: the place, the own mark, and the team choice that closes near the list's edges.
class CommunityLeaderboardsRow : public Component {
public:
    /// Places after this one show as "+200" on a player's row.
    static constexpr int MAX_LEADERBOARDS_ITEMS = 200;
    /// How far in from each side a row must stay in view to keep its choice open.
    static constexpr float NARROWING_VALUE = 50;

    /// Told when this row's choice opens, so that the list closes the others.
    void setOnClicked(std::function<void(CommunityLeaderboardsRow&)> onClicked)
    {
        m_onClickedCB = std::move(onClicked);
    }
    void setVisibleBoundary(RectTransform& visibleArea);
    void HideActionOptions();
    bool itsMe() const { return m_itsMe; }

protected:
    /// Marks the own row, shows the place counted from 1 and remembers the team that the choice opens.
    void ShowCommon(int rank, bool itsMe, int teamId, bool capsRank);
    /// Whether the row takes taps on its team button.
    virtual bool takesTeamTaps() const { return true; }

private:
    void OnCreate() override;
    void Update() override;
    void OnButtonClicked(const std::string& name);
    void ViewTeam();

    int m_teamiId = 0;
    bool m_itsMe = false;
    std::function<void(CommunityLeaderboardsRow&)> m_onClickedCB;
    Ref<RectTransform> m_visibleBoundery;
};

/// A player: name, team (when in one) and items.
class LeaderboardsPlayerCommunityListElement : public CommunityLeaderboardsRow {
public:
    /// `rank` from 1. The player's own row at the end of a ranking shows no score.
    void RefreshElement(const GameLeaderboardsHolidayEntryResponse& entry, int rank, bool showsScore = true);

private:
    bool takesTeamTaps() const override { return m_hasTeam; }

    bool m_hasTeam = false;
};

/// A team: badge, name and its members' items.
class LeaderboardsTeamCommunityListElement : public CommunityLeaderboardsRow {
public:
    void RefreshElement(const GameLeaderboardsHolidayTeamsEntryResponse& entry, int rank);
};

} // namespace rummage
