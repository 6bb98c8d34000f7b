// An object's rectangle, in canvas units with y up, tied to its parent's by anchors. The object's position is the
// rectangle's pivot, so world positions and anchored positions may both be read and set.
#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/UiComponent.h"

#include <optional>

namespace rummage {

class Graphic;
class LayoutGroup;

/// Indexes a Vec2.
enum Axis { HORIZONTAL, VERTICAL };

/// Reads "center", "top", "bottom-left" and the like as a fraction of a rectangle.
bool ReadAlignment(Properties& properties, std::string_view name, Vec2& value);

/// Distances inward from the four edges of a rectangle.
struct Insets {
    Vec2 min{0}; ///< Left and bottom.
    Vec2 max{0}; ///< Right and top.

    /// Reads "all", "x y" or "left top right bottom".
    bool Read(Properties& properties, std::string_view name);
    Vec2 total() const { return min + max; }
    Rect Inside(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
};

class RectTransform final : public UiComponent {
public:
    /// Sizes that rows, columns, grids and content decide settle when the frame ends, or at Layout::Update.
    Vec2 size() const { return m_size; }
    float width() const { return m_size.x; }
    float height() const { return m_size.y; }
    void setSize(Vec2 size);
    void setSize(Axis axis, float length);
    void setWidth(float width) { setSize(HORIZONTAL, width); }
    void setHeight(float height) { setSize(VERTICAL, height); }

    /// In its own space, whose origin is the pivot.
    Rect rect() const { return {-m_pivot * m_size, (1.f - m_pivot) * m_size}; }
    /// The box round its corners on the canvas.
    Rect worldRect() const;
    /// The box round its corners in the space of another object.
    Rect RectIn(const Object& space) const;
    bool Contains(Vec2 worldPoint) const;

    /// From its anchor; under a row, column or grid, from the place that it was given.
    Vec2 anchoredPosition() const { return Vec2(object().localPosition()) - m_origin; }
    void setAnchoredPosition(Vec2 position);

    /// Fractions of the parent's rectangle. Where they differ, it stretches.
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    void setAnchors(Vec2 min, Vec2 max);
    /// Ties that fraction of its own rectangle to the same fraction of its parent's, on one axis.
    void AnchorTo(Axis axis, float fraction);
    bool Stretches(Axis axis) const { return m_anchorMin[axis] != m_anchorMax[axis]; }

    /// Its size less the distance between its anchors.
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vec2 sizeDelta);

    /// The fraction of the rectangle that it turns and scales about.
    Vec2 pivot() const { return m_pivot; }
    /// The anchored position places this point from now on; the rectangle stays where it is.
    void setPivot(Vec2 pivot);

    /// Its share of the room that is left over in a row or column.
    float flex() const { return m_flex; }
    bool ignoresLayout() const { return m_ignoresLayout; }

    /// Tells the layout that its text, picture or children want another size.
    void MarkContentChanged();

private:
    friend class AnimatedPose;
    friend class Layout;
    friend class LayoutGroup;

    void ReadProperties(Properties& properties) override;
    void ReadAnchor(Properties& properties);
    void OnCreate() override;
    void OnParentChanged(bool keptWorldPose) override;
    void Describe(CanvasItem& item) override;

    Rect ParentRect() const;
    /// Follows its parent or its slot, keeping the anchored position.
    void Place();
    static void PlaceChildren(const Object& parent);
    /// The room that it asks of a layout group; a height may depend on the `width` that it is given.
    float Measure(Axis axis, float width) const;
    float MeasureContent(Axis axis, float width) const;
    bool Fits(Axis axis) const { return m_isAutomatic[axis] && !Stretches(axis); }
    void MarkSlotChanged();
    void Rebuild();

    Vec2 m_anchorMin{0};
    Vec2 m_anchorMax{1};
    Vec2 m_pivot{0.5f};
    Vec2 m_alignment{0.5f}; ///< The fraction of the rectangle that the anchored position places.
    Vec2 m_sizeDelta{0};
    glm::bvec2 m_isAutomatic{true}; ///< No length was asked for on that axis.
    float m_flex = 0;
    bool m_ignoresLayout = false;
    bool m_keepsToSafeArea = false;

    std::optional<Rect> m_slot; ///< Where the parent's layout group put it.
    Vec2 m_animatedOffset{0};
    float m_animatedOpacity = 1;

    Vec2 m_size{0};
    Vec2 m_origin{0}; ///< The local position at an anchored position of zero.
    bool m_isQueued = false;
};

} // namespace rummage
