// Row and Column: children side by side. Along the stack a child has its own size or else its content's, flex shares
// out the room that is left, and content gives way when there is too little. Across it, a child that stretches fills
// it.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

#include <span>

namespace rummage {

class Stack : public LayoutGroup {
protected:
    explicit Stack(Axis axis) : m_along(axis) { }

private:
    float MeasureChildren(Axis axis, float width) const override;
    void ArrangeChildren(const Rect& area) override;

    /// Widths come first, since heights may depend on them. `room` may be unlimited.
    void SizeOnAxis(std::span<RectTransform* const> children, Axis axis, float room, std::span<Vec2> sizes) const;
    void ShareOut(std::span<RectTransform* const> children, float room, std::span<Vec2> sizes) const;
    float Length(std::span<const Vec2> sizes) const;

    Axis m_along;
};

/// Left to right.
class Row final : public Stack {
public:
    Row() : Stack(HORIZONTAL) { }
};

/// Top to bottom.
class Column final : public Stack {
public:
    Column() : Stack(VERTICAL) { }
};

} // namespace rummage
