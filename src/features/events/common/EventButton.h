// The home button of an event that runs by the server's clock. While that clock is lost nobody can tell whether the
// event is on, so the button stays, or stays away, as it last did.
#pragma once

#include "home/buttons/HomePanelButtonBase.h"

#include <optional>

namespace rummage {

class EventButton : public HomePanelButtonBase {
public:
    bool isFeatureActive() const final
    {
        m_wasEventOn = isEventOn().value_or(m_wasEventOn);
        return m_wasEventOn;
    }
    bool isVisibleForAnimation() const override { return isActive() && isEventOn().has_value(); }

protected:
    /// Whether the button belongs on the panel, locked or not; none while offline.
    virtual std::optional<bool> isEventOn() const = 0;

    /// Subscribe this to the manager's changes: a hidden button has no Update in which to notice them.
    void OnEventChanged()
    {
        Refresh();
        RaiseOnChanged();
    }

private:
    mutable bool m_wasEventOn = false;
};

} // namespace rummage
