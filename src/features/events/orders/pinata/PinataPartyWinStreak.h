// The bat rush's bar of five slots, of which the current streak's is lit, and its card in the pre-game popup, where a
// tap on the bar explains what the streak is worth.
#pragma once

#include "gameflow/pregame/PreGameHooks.h"

namespace rummage {

class PinataPartyProgressBarWins : public Component {
public:
    void Refresh();
};

/// Shown while the bat rush counts.
class PinataPartyProgressWinStreakElement : public PreGameCard {
public:
    void OnShow() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
