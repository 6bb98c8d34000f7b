// The scrolling leaderboard, the piece <TournamentLeaderboard/>. While the user's row is out of view, a copy of it is
// pinned to the nearer edge; a tap on either edits the nickname.
#pragma once

#include "engine/scene/Component.h"
#include "features/events/tournaments/TournamentManager.h"

#include <optional>
#include <vector>

namespace rummage {

class RecyclingList;
class TournamentListElement;

class TournamentBoard : public Component {
public:
    /// The standings of this moment, which stay as they are until the next call.
    void Show(const TournamentManager& tournament);

private:
    void OnCreate() override;
    void Update() override;
    void Listen(Object& row);
    void Fill(Object& row, int index);
    void FillAll();
    void RefreshUserNickName();

    Ref<const TournamentManager> m_tournament;
    std::vector<TournamentPlayer> m_players;
    std::optional<int> m_userIndex;
    Ref<RecyclingList> m_list;
    Ref<Object> m_userElementTop;
    Ref<Object> m_userElementBottom;
};

} // namespace rummage
