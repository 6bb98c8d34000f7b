/*
 * Draws whole frames, and pictures of the screen or of one object. Canvas::Collect gives a list of
 * items, and each is placed, masked and drawn through one shared painter. DrawFrame splits the
 * list by sort order and draws the world between the parts, so each part is flushed before the
 * world is drawn over it. The captures run the same painting into an offscreen target and read it
 * back.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Greyscale.h"
#include "engine/render/Painter.h"
#include "engine/render/Video.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/world/WorldRenderer.h"

#include <GLES3/gl3.h>

namespace rummage::Renderer {
namespace {

/// Behind everything, and in the bars round the canvas.
constexpr Color BACKGROUND = Rgb(0x1B1038);
/// How far, in canvas units, a pressed button goes down.
constexpr float PRESS_DEPTH = 8;

// Painter's constructor makes GL objects, so it can only be built once there is a context.
PerRun<Painter> s_painter;
PerRun<int> s_frameDrawCalls;

void Paint(const CanvasItem& item)
{
    Painter::Placement placement{item.transform, item.opacity, item.clip};
    placement.greyscale = item.isDisabled ? 1 : Greyscale::Over(*item.object);
    placement.sink = item.press * PRESS_DEPTH;
    // A half pressed button moves down by 0.5 * 8 = 4 units. The clip and the mask stay where they
    // are.
    placement.transform[3].y -= placement.sink;
    s_painter->Place(placement);
    // Comes after Place, which drops earlier cuts. The radius is scaled to match worldRect,
    // because cuts are in the view's units.
    if (item.mask && item.mask->radius() > 0) {
        s_painter->CutCorners(
            item.mask->rectTransform().worldRect(), item.mask->radius() * std::abs(item.mask->object().worldScale().x));
    }
    item.graphic->Draw(*s_painter);
}

void Paint(std::span<const CanvasItem> items)
{
    for (const CanvasItem& item : items) {
        if (!item.graphic || item.opacity <= 0 || item.graphic->alpha() <= 0)
            continue;
        // A graphic that throws loses the rest of its own drawing, but the others still appear.
        // The next Place clears any cut it left behind.
        try {
            Paint(item);
        } catch (const std::exception& failure) {
            Log::Error("[Renderer] {}: {}", item.object->path(), failure.what());
        }
    }
    s_painter->Flush();
}

void DrawInViewport(void (*draw)())
{
    // Set anew before each world pass, since a Painter with nothing to flush leaves the viewport
    // alone. The rounding is the same as in Painter::Flush.
    const Size corner = glm::round(Display::viewport().min), size = glm::round(Display::viewport().size());
    glViewport(corner.x, corner.y, size.x, size.y);
    draw();
}

// Joins the clipped rectangles of the items that have a graphic, whatever their opacity. Empty
// when none has any area.
std::optional<Rect> BoundsOf(std::span<const CanvasItem> items)
{
    std::optional<Rect> bounds;
    for (const CanvasItem& item : items) {
        const Rect rect = item.graphic ? item.graphic->rectTransform().worldRect().Intersection(item.clip) : Rect{};
        if (!rect.isEmpty())
            bounds = bounds ? Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
    }
    return bounds;
}

template <class Draw>
std::optional<Bitmap> DrawOffscreen(Size size, Draw draw)
{
    if (!Video::OpenOffscreen())
        return std::nullopt;
    // Declared before the target, so the target is deleted first and the caller's framebuffer is
    // bound again last.
    Gl::TargetScope scope;
    const Gl::RenderTarget target(size);
    target.Bind();
    draw();
    return target.Read();
}

} // namespace

void DrawFrame()
{
    const int callsBefore = Gl::drawCallCount();
    const std::vector<CanvasItem> items = Canvas::Collect();
    // The binary search needs items in ascending sort order. Orders -5, 0, 10 and 50 split into
    // -5, then 0 and 10, then 50.
    const auto firstAt = [&](int order) { return std::ranges::lower_bound(items, order, {}, &CanvasItem::sortOrder); };

    // glClear ignores the viewport, so this also fills the bars outside it.
    Gl::Clear(BACKGROUND);
    Atlas::instance().BeginFrame();
    s_painter->Begin(Display::canvas(), Display::viewport());
    Paint({items.begin(), firstAt(0)});
    DrawInViewport(DrawWorld);
    Paint({firstAt(0), firstAt(POPUP_SORT_ORDER)});
    DrawInViewport(DrawWorldOverlay);
    Paint({firstAt(POPUP_SORT_ORDER), items.end()});
    *s_frameDrawCalls = Gl::drawCallCount() - callsBefore;
}

std::optional<Bitmap> CaptureScreen()
{
    return DrawOffscreen(Display::size(), DrawFrame);
}

std::optional<Bitmap> Capture(Object& object, Size size, Color background)
{
    return DrawOffscreen(size, [&] {
        Gl::Clear(background);
        const std::vector<CanvasItem> items = Canvas::Collect(object);
        if (const std::optional<Rect> bounds = BoundsOf(items)) {
            const Vec2 unitsPerPixel = bounds->size() / Vec2(size);
            // The tighter side sets the scale for both. Bounds of 200 by 100 in 100 by 100 pixels
            // need 2 units to a pixel, so the view is 200 by 200 with 50 spare units above and
            // below.
            const Vec2 extent = Vec2(size) * std::max(unitsPerPixel.x, unitsPerPixel.y);
            s_painter->Begin(Rect::Around(bounds->center(), extent), {{0, 0}, size});
            Paint(items);
        }
    });
}

// CaptureScreen counts as a frame here because it runs DrawFrame; Capture does not.
int frameDrawCalls()
{
    return *s_frameDrawCalls;
}

} // namespace rummage::Renderer
