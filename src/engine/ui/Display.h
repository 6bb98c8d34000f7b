// The size of the screen, and the canvas that is fitted to it. The canvas is always 1080 units wide and from 1920 to
// 2520 tall, with bars round it on other shapes. Its origin is its centre, y is up, and it is the UI's world space.
#pragma once

#include "engine/core/Rect.h"

namespace rummage::Display {

inline constexpr Vec2 REFERENCE_SIZE{1080, 1920};
inline constexpr float MAXIMUM_CANVAS_HEIGHT = 2520;

/// The window's size in pixels, and how many of them a notch and a home bar take at its top and bottom.
void Resize(Vec2 pixels, float topInset = 0, float bottomInset = 0);
Vec2 size();

/// The panel that the window is on; a phone's until the owner of the window says otherwise.
struct Hardware {
    int refreshRate = 60; ///< In hertz; 0 when unknown.
    float dpi = 420;      ///< 0 when unknown.
};
Hardware& hardware();

/// Pixels to a canvas unit.
float scale();

/// The pixels that the game covers. It is centred, so it is the same counted from the top or the bottom.
Rect viewport();

Rect canvas();

/// The part of the canvas that nothing of the device covers.
Rect safeArea();

/// Window pixels count from the top left corner, y down, as in a screenshot.
Vec2 PixelToCanvas(Vec2 pixel);
Vec2 CanvasToPixel(Vec2 point);

} // namespace rummage::Display
