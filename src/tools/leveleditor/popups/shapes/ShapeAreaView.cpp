#include "tools/leveleditor/popups/shapes/ShapeAreaView.h"

#include "engine/render/Painter.h"

#include <algorithm>

namespace rummage {
namespace {

/// Of the rectangle's shorter side, what the shape fills.
constexpr float FILL = 0.92f;

bool Inside(const Polygon& polygon, Vec2 point)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

void ShapeAreaView::SetAreas(std::vector<Polygon> areas)
{
    m_areas = std::move(areas);
    m_triangles.clear();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Polygon& area : m_areas) {
        for (const Vec2 corner : area) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        m_triangles.push_back(Triangulate(area));
    }
    m_center = (low + high) / 2.f;
    m_span = m_areas.empty() ? 1 : std::max({high.x - low.x, high.y - low.y, 0.001f});
}

Vec2 ShapeAreaView::ToView(Vec2 point) const
{
    const Rect box = rectTransform().rect();
    const float scale = std::min(box.size().x, box.size().y) * FILL / m_span;
    return box.center() + (point - m_center) * scale;
}

Vec2 ShapeAreaView::FromView(Vec2 point) const
{
    const Rect box = rectTransform().rect();
    const float scale = std::min(box.size().x, box.size().y) * FILL / m_span;
    return m_center + (point - box.center()) / scale;
}

Vec2 ShapeAreaView::LabelPoint(int index) const
{
    const std::vector<Vec2>& triangles = m_triangles.at(index);
    // The middle of the largest triangle lies inside the area, however the area bends.
    Vec2 best = m_areas.at(index).front();
    float largest = -1;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        if (area > largest) {
            largest = area;
            best = (a + b + c) / 3.f;
        }
    }
    return ToView(best);
}

int ShapeAreaView::AreaAt(Vec2 point) const
{
    const Vec2 local = FromView(point);
    for (size_t i = 0; i < m_areas.size(); ++i) {
        if (Inside(m_areas[i], local))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void ShapeAreaView::Draw(Painter& painter)
{
    Triangles shape;
    for (size_t area = 0; area < m_triangles.size(); ++area) {
        const Color color = area < m_colors.size() ? m_colors[area] * this->color() : this->color();
        for (const Vec2 corner : m_triangles[area]) {
            shape.indices.push_back(static_cast<uint32_t>(shape.vertices.size()));
            shape.vertices.push_back({ToView(corner), color});
        }
    }
    painter.Draw(shape);
}

} // namespace rummage
