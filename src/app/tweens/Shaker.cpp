/*
 * Moves the object to a random point round a remembered origin in each frame, within a reach that
 * fades to nothing. The origin doubles as the running flag: Shake sets it, and Reset clears it and
 * puts the object back.
 */
#include "app/tweens/Shaker.h"

#include "base/Easing.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/values/Random.h"

namespace rummage {

void Shaker::Shake()
{
    // Back in place first, or shakes that overlap would walk the object away.
    Reset();
    m_origin = m_local ? object().localPosition() : object().position();
    m_timer = 0;
}

void Shaker::Reset()
{
    // Emptied as it is read, so a second Reset moves nothing.
    if (m_origin)
        MoveTo(*std::exchange(m_origin, std::nullopt));
}

void Shaker::ReadProperties(Properties& properties)
{
    properties.Read("axis", m_axis);
    properties.Read("magnitude", m_magnitude);
    properties.Read("duration", m_duration);
    properties.Read("ignoreTimescale", m_ignoreTimescale);
    properties.Read("local", m_local);
}

void Shaker::Update()
{
    if (!m_origin)
        return;
    m_timer += m_ignoreTimescale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (m_timer >= m_duration)
        return Reset();
    const float reach = Easing::Apply(m_magnitude, 0, m_timer, m_duration);
    // Measured from the origin, not from the current position, so offsets do not add up; a move
    // made by other code meanwhile is overwritten. The default axis has 0 for z, which keeps the
    // shake flat.
    MoveTo(*m_origin + Random::shared().InsideUnitSphere() * m_axis * reach);
}

void Shaker::MoveTo(Vec3 position)
{
    if (m_local)
        object().setLocalPosition(position);
    else
        object().setPosition(position);
}

} // namespace rummage
