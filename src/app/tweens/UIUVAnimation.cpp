/*
 * Covers the graphic's rectangle with copies of one picture, cut at the edges, and moves them by a
 * phase that Update advances on unscaled time. Draw only reads that phase.
 */
#include "app/tweens/UIUVAnimation.h"

#include "engine/graphics/Pictures.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

namespace rummage {

void UIUVAnimation::Draw(Painter& painter)
{
    // The longer side of a tile in pixels is the size asked for.
    const Sprite sprite = Pictures::Get(m_picture, std::max(m_tile.x, m_tile.y) * painter.pixelsPerUnit());
    if (!sprite.texture)
        return;
    const Rect rect = rectTransform().rect();
    // The phase is below one tile, so starting that far before the corner leaves no gap: with
    // tiles of 256 and a phase of 0.25 the first starts 64 units early.
    const Vec2 first = rect.min - m_offset * m_tile;
    for (Vec2 corner = first; corner.y < rect.max.y; corner.y += m_tile.y) {
        for (corner.x = first.x; corner.x < rect.max.x; corner.x += m_tile.x) {
            const Rect part = rect.Intersection({corner, corner + m_tile});
            painter.Draw(
                sprite.Part({(part.min - corner) / m_tile, (part.max - corner) / m_tile}), part, color(), color());
        }
    }
}

void UIUVAnimation::ReadProperties(Properties& properties)
{
    Graphic::ReadProperties(properties);
    properties.Read("velocity", velocity);
    properties.Read("picture", m_picture);
    Pictures::Require(m_picture, object().path());
    properties.Read("tile", m_tile);
    // The loops in Draw step by the tile's size and would never end at zero.
    m_tile = glm::max(m_tile, Vec2(16));
}

void UIUVAnimation::Update()
{
    // Keeps the phase from 0 up to 1 for negative speeds too: -0.25 becomes 0.75, the same
    // picture.
    m_offset = glm::fract(m_offset + velocity * Time::unscaledDeltaTime());
}

} // namespace rummage
