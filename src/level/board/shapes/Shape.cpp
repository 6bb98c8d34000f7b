/*
 * Builds the pens of a level under one model object: each outline becomes a slab to land on, a
 * stack of drawn plates and a surrounding fence. Load clears the old shape, builds the new one,
 * records its unscaled extent and fits it to the board, after which GetPoint can deal out starts.
 * Fitting divides by the recorded extent and not by the current one, so it can be repeated
 * whenever the bounds change. The model reference doubles as the flag for a loaded shape.
 */
#include "level/board/shapes/Shape.h"

#include "base/JSONUtils.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "engine/world/Plate.h"
#include "level/board/shapes/ShapeManager.h"
#include "level/items/Layers.h"

namespace rummage {
namespace {

constexpr float ITEM_RADIUS = 0.4f;
constexpr float HEIGHT_SCALE = 10;
constexpr float WALL_THICKNESS = 0.5f;

/// The drawing of a pen, from the outside in.
struct Inlay {
    // Positive values grow the outline and negative ones shrink it.
    float spread;
    PlateLook look;
};
constexpr int FIRST_INLAY_ORDER = 2;
constexpr Inlay INLAYS[] = {
    {0.1f, {.top = Rgb(0xFFE27A), .bottom = Rgb(0xFFA92E), .shadow = 0.25f}},
    {0, {.top = Rgb(0x3F2599), .bottom = Rgb(0x3F2599), .shadow = 0.4f}},
    {-0.05f, {.top = Rgb(0x7657E8), .bottom = Rgb(0x5C3FCB), .shadow = 0.6f}},
};
constexpr float INLAY_EXTENT = 12;
constexpr float INLAY_ROUNDING = 0.2f;

} // namespace

void Shape::Load(std::string_view id, const Bounds& bounds)
{
    // Clearing first means that an unknown id ends with no shape instead of the previous one.
    Reset();
    if (const ShapeProperties* properties = ShapeManager::instance().GetProperties(id))
        Load(*properties, bounds);
}

void Shape::Load(const ShapeProperties& properties, const Bounds& bounds)
{
    Reset();
    const std::vector<Polygon> outlines = properties.LoadAreas();
    // Outlines that fail to load leave before the model is made, so loaded() stays false.
    if (outlines.empty())
        return;

    m_id = properties.id;
    m_preserveAspect = properties.preserveAspect;
    m_model = object().AddChild(m_id);
    for (const Polygon& outline : outlines)
        AddArea(outline);
    // Measured before FitInBounds scales the model. The list has at least one area here, so
    // front() is valid.
    m_originalBounds = m_areas.front().collider().bounds();
    for (const Area& area : m_areas)
        m_originalBounds = m_originalBounds.Enclosing(area.collider().bounds());
    FitInBounds(bounds);
}

void Shape::AddArea(const Polygon& outline)
{
    // Numbers start at 1, as GetPoint expects.
    const size_t number = m_areas.size() + 1;
    Object& area = m_model->AddChild(fmt::format("Area{}", number));
    m_areas.emplace_back(area.Add<Collider>(ColliderShape::Slab(outline, -0.01f, 0), Layers::Of(Layers::SHAPE)));

    int order = FIRST_INLAY_ORDER;
    for (const Inlay& inlay : INLAYS) {
        auto& plate = area.Add<Plate>();
        plate.setOutline(RoundCorners(Inflate(outline, inlay.spread), INLAY_ROUNDING));
        plate.size = Vec2(INLAY_EXTENT);
        plate.order = order++;
        plate.look = inlay.look;
    }

    Object& wall = m_model->AddChild(fmt::format("Wall{}", number));
    wall.Add<Collider>(ColliderShape::Fence(outline, WALL_THICKNESS, 1), Layers::Of(Layers::SHAPE_WALL)).setFriction(0);
}

void Shape::Reset()
{
    if (m_model)
        m_model->Destroy();
    m_model = nullptr;
    // The areas refer to colliders under the destroyed model, so they have to go with it.
    m_areas.clear();
}

void Shape::FitInBounds(const Bounds& bounds)
{
    if (!loaded())
        return;
    object().setLocalPosition(bounds.center() * Vec3(1, 0, 1));
    // A shape of 5 by 4 on a board of 10 by 16 gets the factors 2 and 4. With the aspect preserved
    // both become 2, the smaller, so that it still fits.
    Vec2 scale{bounds.size().x / m_originalBounds.size().x, bounds.size().z / m_originalBounds.size().z};
    if (m_preserveAspect)
        scale = Vec2(std::min(scale.x, scale.y));
    m_model->setLocalScale({scale.x, HEIGHT_SCALE, scale.y});
    // Must follow the scaling, because the points are searched for on the scaled colliders.
    for (Area& area : m_areas)
        area.CalculateGenerationPoints(bounds, ITEM_RADIUS);
}

Vec3 Shape::GetPoint(int index, const Bounds& bounds)
{
    if (!loaded())
        return Vec3(0);
    Random& random = Random::shared();
    if (index < 1 || index > Count(m_areas))
        index = random.Range(1, Count(m_areas) + 1);
    const Vec3 point = m_areas[index - 1].GetRandomGenerationPoint();
    // Only x and z come from the area; the height is drawn anew from the bounds for each item.
    return {point.x, random.Range(bounds.min.y, bounds.max.y), point.z};
}

Json Shape::Serialize() const
{
    if (!loaded())
        return {};
    // Position and rotation are in world space but the scale is local; Deserialize writes each
    // back the same way.
    return Json::Object({{"id", m_id}, {"position", JSONUtils::EncodeVector3(m_model->position())},
        {"rotation", JSONUtils::EncodeQuaternion(m_model->rotation())},
        {"scale", JSONUtils::EncodeVector3(m_model->localScale())}});
}

void Shape::Deserialize(const Json& json, const Bounds& bounds)
{
    Load(json["id"].asString(), bounds);
    if (!loaded())
        return;
    // The saved transform replaces the one that Load has just fitted to the bounds.
    m_model->setPosition(JSONUtils::DecodeVector3(json["position"]));
    m_model->setRotation(JSONUtils::DecodeQuaternion(json["rotation"]));
    m_model->setLocalScale(JSONUtils::DecodeVector3(json["scale"]));
}

} // namespace rummage
