// A flat rounded rectangle or polygon in its object's x and z: a floor, a tray, an inlay. Plates lie under every
// model, polygons over rectangles, and otherwise by `order`.
// In a template: `extent`, `order`, `top`, `bottom` and the rest of PlateLook, such as `texture="Board/Felt"`.
#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Looks.h"
#include "engine/world/Polygon.h"

namespace rummage {

class Plate : public Component {
public:
    /// The live ones, in the order they were switched on.
    static const std::vector<Plate*>& all();

    /// Cuts it to a polygon, which `size` must enclose.
    void setOutline(const Polygon& outline) { m_triangles = Triangulate(outline); }
    const std::vector<Vec2>& triangles() const { return m_triangles; }

    Vec2 size{1};
    int order = 0;
    PlateLook look;

protected:
    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vec2> m_triangles;
};

} // namespace rummage
