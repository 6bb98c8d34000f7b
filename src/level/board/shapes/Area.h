// One numbered pen of a shape, and the points above which its items start.
#pragma once

#include "engine/physics/Collider.h"

namespace rummage {

class Area {
public:
    explicit Area(Collider& collider) : m_collider(collider) { }

    /// The colour that tools show an area number in: clear for 0, and the numbers past 14 wrap round 1 to 14.
    static Color GetColor(int number);

    const Collider& collider() const { return *m_collider; }

    /// Finds, on a grid, where an item of that radius would fall into the area clear of the walls.
    void CalculateGenerationPoints(const Bounds& bounds, float itemRadius);
    /// Hands out the shuffled points in turn.
    Vec3 GetRandomGenerationPoint();

private:
    std::vector<Vec3> GridSearch(float itemRadius, float step) const;

    Ref<Collider> m_collider;
    std::vector<Vec3> m_generationPoints;
    size_t m_generationIndex = 0;
};

} // namespace rummage
