// Follows one finger from landing to lifting and tells the handlers under it. Input keeps one for each touch.
#pragma once

#include "engine/ui/pointer/PointerHandler.h"

#include <span>

namespace rummage {

struct CanvasItem;

class PointerRoute {
public:
    /// How far a finger moves, in canvas units, before it may become a drag.
    static constexpr float DRAG_THRESHOLD = 24;

    /// The frontmost object that stops a touch at that point, or null.
    static Object* ObjectAt(Vec2 point);
    /// The same among items that Canvas::Collect gave, for several points of one frame.
    static Object* ObjectAt(Vec2 point, std::span<const CanvasItem> items);
    /// The object whose handlers get a press that lands on `hit`, or null.
    static Object* PressTargetOf(Object* hit);
    static void TurnWheel(Vec2 point, float notches);

    /// Answers whether the finger landed on a control.
    bool Begin(int id, Vec2 point);
    /// Once a frame while the finger is down.
    void Move(Vec2 point);
    void End(bool mayClick);

private:
    using Hook = void (PointerHandler::*)(const Pointer&);

    void TryToBeginDrag();
    void Tell(const Ref<PointerHandler>& handler, Hook hook) const;
    void TellPressed(Hook hook) const;
    bool IsOverPressed() const;

    Pointer m_pointer;
    std::vector<Ref<PointerHandler>> m_touched; ///< From the object that was hit upwards.
    std::vector<Ref<PointerHandler>> m_pressed;
    Ref<Object> m_pressTarget;
    Ref<PointerHandler> m_dragged;
    bool m_isInside = true;
    bool m_hasDirection = false;
};

} // namespace rummage
