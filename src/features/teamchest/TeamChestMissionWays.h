// Where a team chest mission's card leads: to the window of the feature whose acts the mission counts, by the home
// panel's own way there, while that feature runs. Only the star tournament's screen, the colouring page's screen and
// the chain sale's popup take a mission's player in; the card of any other kind is only a view, though it counts.
#pragma once

#include "app/windows/Params.h"

#include <string_view>

namespace rummage::TeamChestMissionWays {

struct Way {
    std::string_view kind;
    /// The home side button that leads to the feature's window.
    std::string_view control;
    /// A flag of the home panel's show parameters by which home opens the window itself, as a redirect rather than
    /// as the player's tap on the control; empty where a tap on the control is the way.
    std::string_view request{};

    /// While the feature runs and its button would take a tap.
    bool isOpen() const;
    /// What the home panel is shown with to take the player there.
    Params homeParams() const;
};

/// Null for a kind that leads nowhere.
const Way* For(std::string_view kind);

} // namespace rummage::TeamChestMissionWays
