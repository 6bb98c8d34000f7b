/*
 * Undoes the drawn page's layout step by step: a click's world position loses the corner of the
 * box, then the margin that keeping the shape leaves, and the rest is scaled to page pixels.
 */
#include "features/events/pictures/coloring/canvas/TexturePixelPicker.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace rummage {

std::optional<glm::ivec2> TexturePixelPicker::PickPixel(
    Vec2 local, Vec2 rectSize, glm::ivec2 textureSize, bool preserveAspect)
{
    if (textureSize.x <= 0 || textureSize.y <= 0 || rectSize.x <= 0 || rectSize.y <= 0)
        return std::nullopt;
    Vec2 drawn = rectSize;
    Vec2 offset{0};
    if (preserveAspect) {
        const float aspect = static_cast<float>(textureSize.x) / static_cast<float>(textureSize.y);
        // A rectangle wider than the page's shape leaves margins at the sides. A 100×100 page in a
        // 200×100 rectangle is drawn 100×100 with offset.x 50, so local x 75 becomes point 25 and
        // pixel 25.
        if (rectSize.x / rectSize.y > aspect) {
            drawn = {aspect * rectSize.y, rectSize.y};
            offset.x = (rectSize.x - drawn.x) * 0.5f;
        } else {
            drawn = {rectSize.x, rectSize.x / aspect};
            offset.y = (rectSize.y - drawn.y) * 0.5f;
        }
    }
    const Vec2 point = local - offset;
    if (point.x < 0 || point.y < 0 || point.x > drawn.x || point.y > drawn.y)
        return std::nullopt;
    const int x = static_cast<int>(std::trunc(point.x / drawn.x * static_cast<float>(textureSize.x)));
    const int y = static_cast<int>(std::trunc(point.y / drawn.y * static_cast<float>(textureSize.y)));
    // The test above lets the far edge through, where the scaling gives the full size, one past
    // the last pixel.
    return glm::ivec2{std::clamp(x, 0, textureSize.x - 1), std::clamp(y, 0, textureSize.y - 1)};
}

void TexturePixelPicker::OnPointerClick(const Pointer& pointer)
{
    const Rect box = rectTransform().worldRect();
    if (const auto pixel = PickPixel(pointer.position - box.min, box.max - box.min, m_textureSize, true))
        OnPixelPicked.Raise(*pixel);
}

} // namespace rummage
