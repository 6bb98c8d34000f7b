// The spinner that blocks all input while the game waits for a reply. Pair every Show with a Hide.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace rummage {

class BusyOverlay : public Component, public Singleton<BusyOverlay> {
public:
    /// Until Hide, or until `waiter` goes: a reply to a window that has closed meanwhile is never delivered, and so
    /// would never hide the spinner.
    void Show(Component& waiter)
    {
        m_waiter = waiter;
        m_hasWaiter = true;
        setActive(true);
    }
    /// For a pause of the game's own, which only Hide ends.
    void Show()
    {
        m_hasWaiter = false;
        setActive(true);
    }
    void Hide()
    {
        m_waiter = nullptr;
        setActive(false);
    }
    bool showing() const { return isActive(); }

private:
    void Update() override
    {
        if (m_hasWaiter && !m_waiter)
            Hide();
    }

    Ref<Component> m_waiter;
    bool m_hasWaiter = false;
};

} // namespace rummage
