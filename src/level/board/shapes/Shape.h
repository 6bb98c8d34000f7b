// The shape of the running level, if it has one: pens drawn on the floor, with unseen walls that hold the items in.
#pragma once

#include "level/board/shapes/Area.h"

namespace rummage {

class Json;
struct ShapeProperties;

class Shape : public Component {
public:
    /// An id that is empty or not in the catalogue leaves the level without a shape.
    void Load(std::string_view id, const Bounds& bounds);
    void Load(const ShapeProperties& properties, const Bounds& bounds);
    void Reset();

    bool loaded() const { return static_cast<bool>(m_model); }
    const std::vector<Area>& areas() const { return m_areas; }

    void FitInBounds(const Bounds& bounds);

    /// The next start for an item of the area with that number, from 1; any other number picks an area at random.
    Vec3 GetPoint(int index, const Bounds& bounds);

    /// Null while none is loaded.
    Json Serialize() const;
    void Deserialize(const Json& json, const Bounds& bounds);

private:
    void AddArea(const std::vector<Vec2>& outline);

    std::string m_id;
    bool m_preserveAspect = false;
    Ref<Object> m_model;
    std::vector<Area> m_areas;
    /// Around all areas, before fitting.
    Bounds m_originalBounds;
};

} // namespace rummage
