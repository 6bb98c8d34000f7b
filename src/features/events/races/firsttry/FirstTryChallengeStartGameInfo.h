// The first-try challenge's card in the pre-game popup: the start of a run while one can be started, the cooldown
// after a loss, and during a run the player's card on the island of the level about to be played.
#pragma once

#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "gameflow/pregame/PreGameHooks.h"

#include <vector>

namespace rummage {

class FirstTryChallengePlayerCard;
class Text;

class FirstTryChallengeStartGameInfo : public PreGameCard {
public:
    static constexpr std::string_view START_BUTTON_NAME = "StartButton";

private:
    void Init(Object& infoLayer) override;
    void OnShow() override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;

    void UpdateContainers();
    void UpdateIslands();
    void UpdateHeader();
    void OnStartButtonClicked();

    std::vector<Ref<Object>> m_islands;
    std::vector<Ref<FirstTryChallengePlayerCard>> m_islandCards;
    FirstTryChallengeStatus m_displayedStatus = FirstTryChallengeStatus::NON_ACTIVE;
    /// A run was started from here while the popup shows.
    bool m_started = false;
};

} // namespace rummage
