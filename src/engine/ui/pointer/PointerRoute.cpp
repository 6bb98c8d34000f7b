/*
 * Finds what lies under a point and carries one finger's events to the handlers there. Begin()
 * settles the press target and the touched handlers, Move() may turn the press into a drag, and
 * End() finishes both. Events go through Tell(), which skips handlers that are gone or not live.
 */
#include "engine/ui/pointer/PointerRoute.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"

#include <ranges>

namespace rummage {
namespace {

bool StopsTouch(const CanvasItem& item, Vec2 point)
{
    if (!item.blocksTouches || item.touchArea.isEmpty() || !item.clip.Contains(point))
        return false;
    const Mat4& pose = item.object->localToWorld();
    const glm::mat2 axes(pose);
    // The clip is tested in canvas units, the touch area in the object's own. For an object at
    // (100, 50) with a scale of 2, the point (120, 50) becomes (10, 0). A scale of 0 has no
    // inverse and is never hit.
    return glm::determinant(axes) != 0 && item.touchArea.Contains(glm::inverse(axes) * (point - Vec2(pose[3])));
}

// Callers rely on the order, which is nearest first and then up to the root.
std::vector<Ref<PointerHandler>> HandlersFrom(const Object* object)
{
    std::vector<Ref<PointerHandler>> handlers;
    for (; object; object = object->parent()) {
        for (Component* component : object->components()) {
            if (auto* handler = dynamic_cast<PointerHandler*>(component); handler && handler->isLive())
                handlers.emplace_back(handler);
        }
    }
    return handlers;
}

} // namespace

Object* PointerRoute::ObjectAt(Vec2 point)
{
    return ObjectAt(point, Canvas::Collect());
}

Object* PointerRoute::ObjectAt(Vec2 point, std::span<const CanvasItem> items)
{
    for (const CanvasItem& item : items | std::views::reverse) {
        if (StopsTouch(item, point))
            return item.object;
    }
    return nullptr;
}

Object* PointerRoute::PressTargetOf(Object* hit)
{
    // Whether a handler is interactable is not asked, so a disabled control keeps the press from
    // passing to one above it.
    for (const auto& handler : HandlersFrom(hit)) {
        if (handler->TakesPresses())
            return &handler->object();
    }
    return nullptr;
}

void PointerRoute::TurnWheel(Vec2 point, float notches)
{
    for (const auto& handler : HandlersFrom(ObjectAt(point))) {
        if (handler->isInteractable() && handler->OnWheel(notches))
            return;
    }
}

bool PointerRoute::Begin(int id, Vec2 point)
{
    m_pointer = {id, point, point};
    Object* hit = ObjectAt(point);
    m_pressTarget = PressTargetOf(hit);
    const bool isOnControl = static_cast<bool>(m_pressTarget);
    m_touched = HandlersFrom(hit);
    // Removed only after the press target is known: landing on a disabled control still answers
    // true, but nothing there is pressed.
    std::erase_if(m_touched, [](const auto& handler) { return !handler->isInteractable(); });
    for (const auto& handler : m_touched) {
        Tell(handler, &PointerHandler::OnTouched);
        if (m_pressTarget == &handler->object())
            m_pressed.push_back(handler);
    }
    TellPressed(&PointerHandler::OnPointerDown);
    return isOnControl;
}

void PointerRoute::Move(Vec2 point)
{
    const bool moved = std::exchange(m_pointer.position, point) != point;
    if (!m_hasDirection && glm::distance(point, m_pointer.pressPosition) > DRAG_THRESHOLD)
        TryToBeginDrag();
    Tell(m_dragged, &PointerHandler::OnDrag);

    // Only a change of side is told, so enter and exit alternate, beginning with exit.
    if (moved && !m_pressed.empty() && m_isInside != IsOverPressed()) {
        m_isInside = !m_isInside;
        TellPressed(m_isInside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit);
    }
}

void PointerRoute::End(bool mayClick)
{
    // Settled before OnPointerUp, whose handlers may change what lies under the finger.
    const bool clicks = mayClick && !m_pressed.empty() && IsOverPressed();
    Tell(m_dragged, &PointerHandler::OnEndDrag);
    TellPressed(&PointerHandler::OnPointerUp);
    for (const auto& handler : m_pressed) {
        if (clicks && handler && handler->isInteractable())
            Tell(handler, &PointerHandler::OnPointerClick);
    }
}

void PointerRoute::TryToBeginDrag()
{
    // Set even if nobody wants the drag, so that handlers are asked only once per finger.
    m_hasDirection = true;
    for (const auto& handler : m_touched) {
        if (!handler || !handler->isLive() || !handler->isInteractable() || !handler->WantsDrag(m_pointer))
            continue;
        // The press ends here. Clearing the list keeps End() from sending a second OnPointerUp or
        // a click.
        TellPressed(&PointerHandler::OnPointerUp);
        m_pressed.clear();
        m_dragged = handler;
        Tell(m_dragged, &PointerHandler::OnBeginDrag);
        return;
    }
}

void PointerRoute::Tell(const Ref<PointerHandler>& handler, Hook hook) const
{
    if (!handler || !handler->isLive())
        return;
    // A handler that throws is logged, and the others still get their event.
    try {
        (*handler.*hook)(m_pointer);
    } catch (const std::exception& failure) {
        Log::Error("[{}] {}: {}", TypeName(typeid(*handler.get())), handler->object().path(), failure.what());
    }
}

void PointerRoute::TellPressed(Hook hook) const
{
    for (const auto& handler : m_pressed)
        Tell(handler, hook);
}

bool PointerRoute::IsOverPressed() const
{
    // Comparing press targets rather than hit objects keeps the finger inside while it slides
    // between parts of one control.
    return m_pressTarget && m_pressTarget == PressTargetOf(ObjectAt(m_pointer.position));
}

} // namespace rummage
