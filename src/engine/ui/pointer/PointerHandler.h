// The base of components that fingers act on. Its rectangle takes touches whether or not anything is drawn there, and
// so do the graphics under it. A press goes to the nearest object that takes presses, a drag to the nearest that wants
// it.
#pragma once

#include "engine/ui/UiComponent.h"

namespace rummage {

/// A finger, in canvas units.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

class PointerHandler : public UiComponent {
public:
    /// Its own switch, and those of the canvas groups above it. While false it stops touches but gets no new ones.
    bool isInteractable() const;
    void setInteractable(bool interactable);

protected:
    void ReadProperties(Properties& properties) override;
    void Describe(CanvasItem& item) override;
    bool isSwitchedOff() const { return !m_interactable; }
    virtual void OnInteractableChanged() { }

    /// When false, presses pass to the objects above it in the tree.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const Pointer&) { }
    /// Follows every OnPointerDown: the finger lifted, or a drag or a pause took it away.
    virtual void OnPointerUp(const Pointer&) { }
    /// The pressing finger slid off, or back on.
    virtual void OnPointerExit(const Pointer&) { }
    virtual void OnPointerEnter(const Pointer&) { }
    /// After OnPointerUp, when the finger lifted over it.
    virtual void OnPointerClick(const Pointer&) { }

    /// A finger landed on it or on anything under it.
    virtual void OnTouched(const Pointer&) { }
    /// Asked once, when a finger that landed there has moved far enough to show a direction.
    virtual bool WantsDrag(const Pointer&) const { return false; }
    virtual void OnBeginDrag(const Pointer&) { }
    /// Every frame of the drag, moved or not.
    virtual void OnDrag(const Pointer&) { }
    virtual void OnEndDrag(const Pointer&) { }
    /// Answers whether it used the turn of the mouse wheel; positive is away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class PointerRoute;

    bool m_interactable = true;
};

/// Draws nothing and does nothing, but touches stop at it.
class TouchBlocker final : public PointerHandler { };

} // namespace rummage
