// The main screen's tab "leaderboards": this season's best players or teams by medals, with the player's own row
// pinned while it is out of view. A player's row opens that player's public profile.
#pragma once

#include "app/windows/Panel.h"
#include "features/events/common/Standings.h"

#include <string>
#include <vector>

namespace rummage {

class StandingsBoard;

class LeaderboardsPanel : public Panel {
public:
    enum class Board { PLAYERS, TEAMS };

    void Init() override;
    void Show(const Params& params) override;
    void Refresh() override;

    /// The main screen's tabs: whether this one is in view, and a swipe between them begins or has come to rest.
    void UserScrolledToPanel(bool isSelected);
    void UserStartToScroll();
    void UserEndToScroll();

    Board board() const { return m_board; }
    /// Whether the main screen last said that this tab is in view.
    bool isSelected() const { return m_isSelected; }

private:
    /// The rows of the board last received, with the player's own as this device knows it.
    struct Rows : Standings {
        std::vector<StandingsRow> GetPlayers() const override { return rows; }
        std::vector<StandingsRow> rows;
    };

    void Update() override;
    void OnButtonClicked(const std::string& name);
    void Select(Board board);
    void RequestBoard();
    void ShowRows(bool success, std::vector<StandingsRow> rows);
    void OnRowClicked(const StandingsRow& row);

    Ref<StandingsBoard> m_standings;
    Rows m_rows;
    Board m_board = Board::PLAYERS;
    bool m_isSelected = false;
    bool m_isWaiting = false;
    /// The season whose board is shown.
    std::string m_season;
    float m_sinceAsked = 0;
};

} // namespace rummage
