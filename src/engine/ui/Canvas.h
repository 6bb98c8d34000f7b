// Gives its object and all under it a place in the drawing order, and lists the whole UI in that order.
// Drawing reads the list forwards and touches read it backwards, so the two cannot disagree.
#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/UiComponent.h"

namespace rummage {

class Graphic;
class Mask;

/// One graphic or touch area, with what it inherits from the objects above it.
struct CanvasItem {
    Object* object = nullptr;
    Graphic* graphic = nullptr; ///< Null for an area that only takes touches.
    Mat4 transform{1};          ///< From the object's space to the canvas, with the squeeze of a pressed button.
    float opacity = 1;
    Rect clip;                  ///< On the canvas.
    const Mask* mask = nullptr; ///< The nearest of the masks that made `clip`.
    int sortOrder = 0;
    float press = 0;         ///< How far the button that it belongs to is pressed, 0 to 1.
    bool isDisabled = false; ///< The button that it belongs to is switched off.
    bool blocksTouches = true;
    Rect touchArea; ///< In the object's space; empty lets touches through.
};

/// Higher sort orders are drawn later; equal ones in the order of the tree.
class Canvas final : public UiComponent {
public:
    int sortOrder() const { return m_sortOrder; }
    /// Also turns the override on.
    void setSortOrder(int sortOrder);
    /// With the override it leaves the order and the masks of the objects above it; without, it does nothing.
    bool overridesSorting() const { return m_overridesSorting; }
    /// With the override it still leaves the order, but stays clipped by the masks above it: a marker that rides
    /// over the rows of a scrolled list and scrolls out of sight with them.
    bool keepsMask() const { return m_keepsMask; }
    void setOverridesSorting(bool overrides) { m_overridesSorting = overrides; }

    /// Settles the layout and lists what is active, back to front. The list is good until the end of the frame.
    static std::vector<CanvasItem> Collect();
    /// The same for one branch, with no clip round it.
    static std::vector<CanvasItem> Collect(Object& branch);

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void Describe(CanvasItem& item) override;

    static std::vector<CanvasItem> Collect(Object& branch, Rect clip);
    static void Visit(Object& object, CanvasItem item, std::vector<CanvasItem>& items);

    int m_sortOrder = 0;
    bool m_overridesSorting = true;
    bool m_keepsMask = false;
};

} // namespace rummage
