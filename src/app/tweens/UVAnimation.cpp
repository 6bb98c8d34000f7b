/*
 * Advances a texture offset each frame on scaled time and writes it to the plate found at the
 * start. Without a plate it does nothing.
 */
#include "app/tweens/UVAnimation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/world/Plate.h"

#include <cmath>

namespace rummage {

void UVAnimation::ReadProperties(Properties& properties)
{
    properties.Read("speedX", speedX);
    properties.Read("speedY", speedY);
}

void UVAnimation::OnStart()
{
    m_plate = object().Get<Plate>();
    // Scrolling goes on from the offset the plate already has, so the first frame does not jump.
    if (m_plate)
        m_offset = m_plate->look.textureOffset;
}

void UVAnimation::Update()
{
    if (!m_plate)
        return;
    const float seconds = Time::deltaTime();
    // The remainder keeps its sign, which a repeating texture does not mind.
    m_offset = {std::fmod(m_offset.x + seconds * speedX, 1.f), std::fmod(m_offset.y + seconds * speedY, 1.f)};
    // The component's own copy is written over the plate's, so an offset set elsewhere after the
    // start is lost.
    m_plate->look.textureOffset = m_offset;
}

} // namespace rummage
