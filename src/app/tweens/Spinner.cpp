/*
 * Accumulates a rotation frame by frame and shows it either as it is or rounded to steps. Each
 * enabling starts it afresh.
 */
#include "app/tweens/Spinner.h"

#include "base/Utils.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

#include <cmath>

namespace rummage {

void Spinner::ReadProperties(Properties& properties)
{
    properties.Read("initialRotation", initialRotation);
    properties.Read("speed", speed);
    properties.Read("ignoreTimescale", ignoreTimescale);
    properties.Read("globalSync", globalSync);
    properties.Read("steps", steps);
}

void Spinner::OnEnable()
{
    // At 360 degrees a second and 2.25 seconds on the clock, 810 wraps to 90. Only z is
    // synchronised, and initialRotation is then ignored.
    const Vec3 synchronised(0, 0, std::fmod(Time::realTimeSinceStartup() * speed.z, 360));
    m_rotation = FromEuler(globalSync ? synchronised : initialRotation);
    object().setLocalRotation(m_rotation);
}

void Spinner::Update()
{
    const float seconds = ignoreTimescale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Normalised so that rounding errors do not build up over many frames.
    m_rotation = glm::normalize(m_rotation * FromEuler(speed * seconds));
    if (steps < 1)
        return object().setLocalRotation(m_rotation);

    // Only the shown angles are rounded. With 8 steps of 45 degrees, a frame's turn of 6 would
    // round back to 0 each time if the result were stored.
    Vec3 angles = ToEuler(m_rotation);
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = Utils::RoundToNearest(angles[axis], 360.f / float(steps));
    object().setLocalRotation(FromEuler(angles));
}

} // namespace rummage
