// A feature's own panel on the home panel, which is no side button: it stands in a place of the panel's template, is
// refreshed with the buttons, is asked for gifts with them, and hears when the panel is left.
//
//     HomeHooks::widgets.Fill("weeklyChallenge", {"WeeklyChallengeHomePanel"});
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class HomePanel;

class HomePanelWidget : public Component {
public:
    /// Once, after the panel's buttons are made.
    virtual void Init() { }
    /// With the panel's buttons.
    virtual void Refresh() { }
    /// Whether it is about to open something by itself, which keeps the play button from being hurried.
    virtual bool isGoingToShowPopupOrScreen() const { return false; }
    /// Before the panel is left for another screen: takes off what is under way.
    virtual void ResetButton() { }

protected:
    HomePanel& panel() const;
};

} // namespace rummage
