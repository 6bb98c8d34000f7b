/*
 * Derives the canvas, its scale and the safe area afresh from the last Resize, so nothing else has
 * to be updated when the window changes.
 */
#include "engine/ui/Display.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace rummage::Display {
namespace {

struct State {
    Vec2 size = REFERENCE_SIZE;
    float topInset = 0;
    float bottomInset = 0;
};
PerRun<State> s_state;

} // namespace

// At least one pixel each way keeps scale() above zero, which the conversions divide by.
void Resize(Vec2 pixels, float topInset, float bottomInset)
{
    *s_state = {glm::max(pixels, Vec2(1)), topInset, bottomInset};
}

Vec2 size()
{
    return s_state->size;
}

Hardware& hardware()
{
    static PerRun<Hardware> s_hardware;
    return *s_hardware;
}

float scale()
{
    // The tighter axis decides: 1440 by 1920 pixels gives min(1.33, 1) = 1, so the 1080 wide
    // canvas leaves 180 pixels at each side.
    const Vec2 ratio = size() / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

Rect viewport()
{
    return Rect::Around(size() / 2.f, canvas().size() * scale());
}

Rect canvas()
{
    return Rect::Around({0, 0}, {REFERENCE_SIZE.x, std::min(size().y / scale(), MAXIMUM_CANVAS_HEIGHT)});
}

Rect safeArea()
{
    // Pixel y runs down, so the window's bottom left corner becomes the rectangle's minimum.
    return canvas().Intersection(
        {PixelToCanvas({0, size().y - s_state->bottomInset}), PixelToCanvas({size().x, s_state->topInset})});
}

Vec2 PixelToCanvas(Vec2 pixel)
{
    return (pixel - size() / 2.f) * Vec2(1, -1) / scale();
}

Vec2 CanvasToPixel(Vec2 point)
{
    return point * Vec2(1, -1) * scale() + size() / 2.f;
}

} // namespace rummage::Display
