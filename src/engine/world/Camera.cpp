/*
 * Converts between canvas points and the world, and builds the matrix for drawing. All of it rests
 * on one focal length, so picking and drawing agree. Enabled cameras join a list whose last entry
 * is the main one; when that is disabled, the one enabled before it takes over.
 */
#include "engine/world/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Display.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rummage {
namespace {

PerRun<std::vector<Ref<Camera>>> s_live;

} // namespace

Ref<Camera> Camera::main()
{
    return s_live->empty() ? nullptr : s_live->back();
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    return {object().position(), object().rotation() * glm::normalize(Vec3(point, focalLength()))};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Vec3 seen = glm::conjugate(object().rotation()) * (world - object().position());
    // Holding the depth at 0.001 or more avoids dividing by zero, but a point behind the eye gets
    // no true screen position.
    return Vec2(seen) * focalLength() / std::max(seen.z, 1e-3f);
}

Bounds Camera::visibleGround() const
{
    const Vec3 center = ScreenPointToGround(Vec2(0));
    Bounds ground{center, center};
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 point = ScreenPointToGround(Display::canvas().PointAt(corner));
        ground = ground.Enclosing({point, point});
    }
    return ground;
}

Vec3 Camera::forward() const
{
    return object().rotation() * Vec3(0, 0, 1);
}

Mat4 Camera::viewProjection() const
{
    // Half the canvas, scaled from the focal length down to the near plane: at 30 degrees and a
    // near distance of 1, half.x is tan 15°, about 0.27.
    const Vec2 half = Display::canvas().size() / 2.f * m_clip.x / focalLength();
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_clip.x, m_clip.y) * view;
}

float Camera::focalLength() const
{
    return Display::canvas().width() / 2 / std::tan(glm::radians(m_fieldOfView) / 2);
}

void Camera::ReadProperties(Properties& properties)
{
    properties.Read("fieldOfView", m_fieldOfView);
    properties.Read("clip", m_clip);
}

void Camera::OnEnable()
{
    s_live->push_back(this);
}

void Camera::OnDisable()
{
    std::erase(*s_live, Ref(this));
}

} // namespace rummage
