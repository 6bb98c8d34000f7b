/*
 * Sizes children on both axes and puts them one after another, with spacing between. Measuring and
 * arranging both go through SizeOnAxis(), horizontal before vertical, because a height is measured
 * at the width already stored in the sizes.
 */
#include "engine/ui/layout/Stack.h"

#include "engine/ui/Graphic.h"

#include <algorithm>

namespace rummage {

float Stack::MeasureChildren(Axis axis, float width) const
{
    const auto children = Children();
    std::vector<Vec2> sizes(children.size());
    SizeOnAxis(children, HORIZONTAL, axis == HORIZONTAL ? Graphic::UNLIMITED : width, sizes);
    if (axis == VERTICAL)
        SizeOnAxis(children, VERTICAL, Graphic::UNLIMITED, sizes);
    if (axis == m_along)
        return Length(sizes);

    float largest = 0;
    for (const Vec2 size : sizes)
        largest = std::max(largest, size[axis]);
    return largest;
}

void Stack::ArrangeChildren(const Rect& area)
{
    const auto children = Children();
    std::vector<Vec2> sizes(children.size());
    SizeOnAxis(children, HORIZONTAL, area.width(), sizes);
    SizeOnAxis(children, VERTICAL, area.height(), sizes);

    const float length = Length(sizes);
    // The children are aligned as one block: in an area from 0 to 300 with an alignment of 0.5, a
    // length of 100 starts at 150 - 50 = 100.
    const float start = area.PointAt(alignment())[m_along] - length * alignment()[m_along];
    float covered = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 corner = area.PointAt(alignment()) - sizes[i] * alignment();
        // A column fills from its upper end: with a length of 100, a first child 30 high has its
        // lower corner at start + 70.
        corner[m_along] = start + (m_along == HORIZONTAL ? covered : length - covered - sizes[i].y);
        Put(*children[i], {corner, corner + sizes[i]});
        covered += sizes[i][m_along] + spacing()[m_along];
    }
}

void Stack::SizeOnAxis(std::span<RectTransform* const> children, Axis axis, float room, std::span<Vec2> sizes) const
{
    const bool isLimited = room != Graphic::UNLIMITED;
    for (size_t i = 0; i < children.size(); ++i) {
        const RectTransform& child = *children[i];
        float& length = sizes[i][axis];
        // Stretching and flex apply only in a limited room. A flexible child without a fixed size
        // starts at 0, so its length comes from its share alone.
        if (isLimited && axis != m_along && child.Stretches(axis))
            length = room;
        else if (isLimited && axis == m_along && child.flex() > 0 && !HasFixedSize(child, axis))
            length = 0;
        else
            length = Measure(child, axis, axis == VERTICAL ? sizes[i].x : Graphic::UNLIMITED);
        if (axis != m_along && !HasFixedSize(child, axis))
            length = std::min(length, room);
    }
    if (isLimited && axis == m_along)
        ShareOut(children, room, sizes);
}

void Stack::ShareOut(std::span<RectTransform* const> children, float room, std::span<Vec2> sizes) const
{
    const float spare = room - Length(sizes);
    const auto weight = [&](size_t i) {
        // Too little room is taken from children without a fixed size, in proportion to their
        // length. Without spacing, 90 and 30 in a room of 100 lack 20 and become 75 and 25.
        return spare >= 0 ? children[i]->flex() : HasFixedSize(*children[i], m_along) ? 0 : sizes[i][m_along];
    };
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i)
        total += weight(i);
    // A total of 0 means that nobody can grow or shrink, and skipping the loop avoids dividing by
    // it.
    for (size_t i = 0; total > 0 && i < children.size(); ++i)
        sizes[i][m_along] = std::max(0.f, sizes[i][m_along] + spare * weight(i) / total);
}

float Stack::Length(std::span<const Vec2> sizes) const
{
    float length = sizes.empty() ? 0 : spacing()[m_along] * float(sizes.size() - 1);
    for (const Vec2 size : sizes)
        length += size[m_along];
    return length;
}

} // namespace rummage
