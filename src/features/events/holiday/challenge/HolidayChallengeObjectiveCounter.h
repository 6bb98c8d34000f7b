// The holiday step's item on the play button and on the pre-game popup, while the challenge runs: a hard level is
// marked with how much more each item is worth there.
#pragma once

#include "gameflow/pregame/PreGameHooks.h"
#include "level/data/LevelTypes.h"

#include <string_view>

namespace rummage {

class HolidayChallengeObjectiveCounter : public Component {
public:
    static constexpr std::string_view TEMPLATE = "HolidayChallengeObjectiveCounter";

    /// For the player's next level; hides itself unless the challenge is ACTIVE.
    void ShowForNextLevel();
    void Show(LevelBadge badge);
};

/// The counter as a card of the pre-game popup.
class HolidayChallengePreGameCard : public PreGameCard {
public:
    void OnShow() override;
};

} // namespace rummage
