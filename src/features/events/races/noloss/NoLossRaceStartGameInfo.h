// The no-loss race's card in the pre-game popup: the start of the tier's race while one can be started, and during a
// race the five racers by their wins, a tap on which leads to the race screen. It stays away while the first-try
// challenge's card is shown.
#pragma once

#include "gameflow/pregame/PreGameHooks.h"

#include <array>

namespace rummage {

class Object;
class RewardReceiveFeedback;
class Text;

class NoLossRaceStartGameInfo : public PreGameCard {
public:
    static constexpr int RANK_ROWS = 5;

private:
    /// One place of the ranking.
    struct PlayerContainer {
        Ref<Object> row;
        Ref<Text> userName;
        Ref<Text> opponentName;
        Ref<Text> rankText;
        Ref<Object> teamBadge;
        Ref<Object> noTeamBadge;
        Ref<Object> botBackground;
        Ref<Object> playerBackground;
    };

    void Init(Object& infoLayer) override;
    void OnShow() override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;

    void UpdateContent(bool startFromBanner);
    void UpdatePlayers(bool startFromBanner);
    void OnStartButtonClicked(int unlimitedLives);
    void onPlayerClick();

    std::array<PlayerContainer, RANK_ROWS> m_playerContainers;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    bool m_movedToScreen = false;
};

} // namespace rummage
