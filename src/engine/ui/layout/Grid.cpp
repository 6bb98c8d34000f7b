#include "engine/ui/layout/Grid.h"

#include "engine/templates/Properties.h"

#include <algorithm>

namespace rummage {

void Grid::ReadProperties(Properties& properties)
{
    LayoutGroup::ReadProperties(properties);
    properties.Read("cell", m_cell);
    properties.Read("columns", m_columns);
}

float Grid::MeasureChildren(Axis axis, float width) const
{
    return Extent(Shape(int(Children().size()), width))[axis];
}

void Grid::ArrangeChildren(const Rect& area)
{
    const auto children = Children();
    const int count = int(children.size());
    const glm::ivec2 shape = Shape(count, area.width());
    const Vec2 anchor = area.PointAt(alignment());
    const Vec2 step = m_cell + spacing();
    const float top = anchor.y + Extent(shape).y * (1 - alignment().y);
    for (int i = 0; i < count; ++i) {
        const int row = i / shape.x;
        const float left = anchor.x - Extent({std::min(shape.x, count - row * shape.x), 1}).x * alignment().x;
        const Vec2 corner(left + float(i % shape.x) * step.x, top - float(row) * step.y - m_cell.y);
        Put(*children[i], {corner, corner + m_cell});
    }
}

glm::ivec2 Grid::Shape(int count, float width) const
{
    // The half unit keeps a grid that was fitted to its cells from losing a column to rounding.
    const float fitting = (width + spacing().x + 0.5f) / std::max(m_cell.x + spacing().x, 1.f);
    const int columns = std::max(1, int(std::min(m_columns > 0 ? float(m_columns) : fitting, float(count))));
    return {columns, (count + columns - 1) / columns};
}

Vec2 Grid::Extent(glm::ivec2 cells) const
{
    return glm::max(Vec2(cells) * (m_cell + spacing()) - spacing(), Vec2(0));
}

} // namespace rummage
