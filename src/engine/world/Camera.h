// The eye on the 3D world. It looks along its object's z and fills the canvas; its field of view is measured across,
// so a taller screen sees further up and down. Screen points are canvas points, as touches and UI positions are.
#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Bounds.h"
#include "engine/world/Ray.h"

namespace rummage {

class Camera : public Component {
public:
    /// The camera that was switched on last; empty while none is live, and then no world is drawn.
    static Ref<Camera> main();

    Ray ScreenPointToRay(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// The place on the plane y = 0 that is seen at `point`.
    Vec3 ScreenPointToGround(Vec2 point) const { return ScreenPointToRay(point).PointAtHeight(0); }
    /// A flat box around all that is seen of that plane.
    Bounds visibleGround() const;

    float farClip() const { return m_clip.y; }
    Vec3 forward() const;
    Mat4 viewProjection() const;

protected:
    /// `fieldOfView` in degrees, and `clip`, the nearest and furthest distance seen.
    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Canvas units for each world unit that is one unit ahead.
    float focalLength() const;

    float m_fieldOfView = 30;
    Vec2 m_clip{1, 100};
};

} // namespace rummage
