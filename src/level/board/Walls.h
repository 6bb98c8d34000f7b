// The unseen walls and ceiling that keep the items inside the game area, and the guard that keeps them off the tray.
#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/world/Bounds.h"

namespace rummage {

class Walls : public Component {
public:
    /// Moves the walls to where the main camera sees the edges of a rectangle of the canvas.
    void MatchScreenSpaceArea(const Rect& area);
    /// Closes off all that is nearer than `z` to items that are not being thrown.
    void GuardTray(float z);

    /// The room between the walls.
    const Bounds& bounds() const { return m_bounds; }

protected:
    void OnCreate() override;

private:
    Ref<Object> m_left, m_right, m_top, m_bottom, m_trayGuard;
    Bounds m_bounds;
};

} // namespace rummage
