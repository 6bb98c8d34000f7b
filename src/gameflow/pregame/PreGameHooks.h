// What the features add to the pre-game popup. Each fills its slot with the name of a template, 776 units wide,
// that has a PreGameCard on its root. The cards form a column between the boosters and the play button.
#pragma once

#include "base/SlotList.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class PreGameCard : public Component {
public:
    /// Once. `infoLayer` covers the popup's cream panel: move a panel that explains the card there.
    virtual void Init(Object& /*infoLayer*/) { }
    /// At every showing of the popup. A card with nothing to tell deactivates itself.
    virtual void OnShow() { }
    /// One of the card's own buttons, while the popup takes input.
    virtual void OnButtonClicked(const std::string& /*name*/) { }
    /// The close button and the back key go to an open panel first. False when none is open.
    virtual bool TryCloseInfo() { return false; }
};

namespace PreGameHooks {

inline SlotList<std::string> cards{"PreGameHooks::cards",
    {"holidayChallenge", "firstTryChallenge", "noLossRace", "starRise", "pinataParty", "crownRush", "winStreak"}};

/// The play button has taken its life.
inline SlotList<void()> lifeTaken{"PreGameHooks::lifeTaken", {"weeklyChallenge"}};

} // namespace PreGameHooks

} // namespace rummage
