#include "tools/leveleditor/popups/shapes/ShapeAreaView.h"

#include "engine/render/Painter.h"
#include "engine/world/Plate.h"
#include "engine/world/WorldRenderer.h"
#include "engine/world/paint/DrawList.h"
#include "level/board/shapes/Shape.h"
#include "level/board/shapes/ShapeManager.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace rummage {
namespace {

/// Of the view's rectangle, what the shape fills.
constexpr float FILL = 0.92f;
/// The square that the shape is fitted into, in the units of the view's object.
constexpr float SIDE = 4;
/// How far above and below the ground the eye sees.
constexpr float DEPTH = 100;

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

/// The middle of the largest of its triangles, which lies inside the polygon however it bends.
Vec2 InnerPoint(const Polygon& polygon)
{
    const std::vector<Vec2> triangles = Triangulate(polygon);
    Vec2 best = polygon.front();
    float largest = -1;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        if (area > largest) {
            largest = area;
            best = (a + b + c) / 3.f;
        }
    }
    return best;
}

} // namespace

void ShapeAreaView::Load(const std::string& shapeId)
{
    Clear();
    const ShapeProperties* properties = ShapeManager::instance().GetProperties(shapeId);
    if (!properties)
        return;
    // Switched off, its plates stay out of the main camera's world and its colliders out of a paused level's.
    m_shapeObject = object().AddChild("Shape");
    m_shapeObject->setActive(false);
    m_shape = &m_shapeObject->Add<Shape>();
    m_shape->Load(*properties, Bounds::Around(Vec3(0), Vec3(SIDE, 1, SIDE)));
    if (!m_shape->loaded())
        return Clear();
    m_outlines = properties->LoadAreas();
    m_low = Vec3(INFINITY);
    m_high = Vec3(-INFINITY);
    for (int index = 0; index < areaCount(); ++index) {
        for (const Vec2 corner : m_outlines[size_t(index)]) {
            const Vec3 point = AreaToView(index) * Vec4(corner.x, 0, corner.y, 1);
            m_low = glm::min(m_low, point);
            m_high = glm::max(m_high, point);
        }
    }
}

void ShapeAreaView::Clear()
{
    if (m_shapeObject)
        m_shapeObject->Destroy();
    m_shapeObject = nullptr;
    m_shape = nullptr;
    m_outlines.clear();
    m_colors.clear();
    m_target.reset();
    m_stale = true;
}

void ShapeAreaView::SetColors(std::vector<Color> colors)
{
    m_colors = std::move(colors);
    m_stale = true;
}

Mat4 ShapeAreaView::viewProjection() const
{
    const Vec2 rect = glm::max(rectTransform().rect().size(), Vec2(1));
    const Vec3 center = (m_low + m_high) / 2.f;
    const Vec3 extent = glm::max(m_high - m_low, Vec3(0.001f));
    const float aspect = rect.x / rect.y;
    const float halfUp = std::max(extent.z, extent.x / aspect) / 2 / FILL;
    const float halfAcross = halfUp * aspect;
    // Straight down, with the far side of the board up the view, as the game's camera has it.
    return glm::orthoLH_NO(-halfAcross, halfAcross, -halfUp, halfUp, -DEPTH, DEPTH)
        * glm::lookAtLH(center, center + Vec3(0, -1, 0), Vec3(0, 0, 1));
}

Mat4 ShapeAreaView::AreaToView(int index) const
{
    const Object& area = m_shape->areas().at(size_t(index)).collider().object();
    return glm::inverse(object().localToWorld()) * area.localToWorld();
}

Vec2 ShapeAreaView::ToRect(Vec3 point) const
{
    const Vec4 clip = viewProjection() * Vec4(point, 1);
    const Rect rect = rectTransform().rect();
    return rect.center() + Vec2(clip) / clip.w * rect.size() / 2.f;
}

Vec2 ShapeAreaView::LabelPoint(int index) const
{
    const Polygon& outline = m_outlines.at(size_t(index));
    Vec2 low = outline.front(), high = outline.front();
    for (const Vec2 corner : outline) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const Vec2 middle = (low + high) / 2.f;
    const Vec2 seen = ToRect(AreaToView(index) * Vec4(middle.x, 0, middle.y, 1));
    if (AreaAt(seen) == index + 1)
        return seen;
    const Vec2 inner = InnerPoint(outline);
    return ToRect(AreaToView(index) * Vec4(inner.x, 0, inner.y, 1));
}

int ShapeAreaView::AreaAt(Vec2 point) const
{
    const Rect rect = rectTransform().rect();
    if (areaCount() == 0 || !rect.Contains(point))
        return 0;
    // The ray from the eye through the point, met where it enters each area's top.
    const Vec2 across = (point - rect.center()) / (rect.size() / 2.f);
    const Vec4 ground = glm::inverse(viewProjection()) * Vec4(across, 0, 1);
    for (int index = 0; index < areaCount(); ++index) {
        const Mat4 toArea = glm::inverse(AreaToView(index));
        const Vec3 from = toArea * Vec4(Vec3(ground) / ground.w, 1);
        const Vec3 down = toArea * Vec4(0, -1, 0, 0);
        if (std::abs(down.y) < 1e-6f)
            continue;
        const Vec3 top = from - down * (from.y / down.y);
        if (Inside(m_outlines[size_t(index)], {top.x, top.z}))
            return index + 1;
    }
    return 0;
}

void ShapeAreaView::Draw(Painter& painter)
{
    if (!m_shape)
        return;
    const Rect rect = rectTransform().rect();
    const Size pixels = glm::max(Size(glm::round(rect.size() * painter.pixelsPerUnit())), Size(1));
    if (m_stale || !m_target || m_target->size() != pixels) {
        // What has been gathered goes out before the drawing turns to the target.
        painter.Flush();
        Render(pixels);
    }
    painter.Draw(Sprite{&m_target->texture(), {Vec2(0), Vec2(1)}}, rect, color(), color());
}

void ShapeAreaView::Render(Size pixels)
{
    // As on the board: every area's rim under every area's inside, and within an area from the outside in.
    std::vector<std::pair<int, PlateDraw>> plates;
    for (int index = 0; index < areaCount(); ++index) {
        const Color color = size_t(index) < m_colors.size() ? m_colors[size_t(index)] : WHITE;
        const Mat4 toView = AreaToView(index);
        std::vector<Plate*> own = m_shape->areas()[size_t(index)].collider().object().GetAllInChildren<Plate>();
        std::ranges::stable_sort(own, {}, &Plate::order);
        for (const Plate* plate : own) {
            PlateLook look = plate->look;
            // The rim keeps the board's own look; inside it the area is one flat colour.
            if (plate != own.front())
                look = {.top = color, .bottom = color, .cornerRadius = look.cornerRadius};
            plates.emplace_back(plate->order, PlateDraw{toView, plate->size, plate->triangles(), look});
        }
    }
    std::ranges::stable_sort(plates, {}, &std::pair<int, PlateDraw>::first);
    DrawList list{viewProjection()};
    for (const auto& [order, draw] : plates)
        list.plates.push_back(draw);

    Gl::TargetScope scope;
    if (!m_target || m_target->size() != pixels)
        m_target = std::make_unique<Gl::RenderTarget>(pixels);
    m_target->Clear(CLEAR);
    DrawView(list);
    m_stale = false;
}

} // namespace rummage
