/*
 * Shows part of a graphic by pushing half planes on the painter, running the caller's drawing and
 * popping them again. A straight fill needs one cut. A turning one needs up to two, and past one
 * half a second pass, because cuts laid over each other leave only a convex piece.
 */
#include "engine/graphics/Fill.h"

#include "engine/render/Painter.h"
#include "engine/templates/Properties.h"

namespace rummage {
namespace {

void DrawInside(Painter& painter, std::initializer_list<HalfPlane> halves, const std::function<void()>& draw)
{
    for (const HalfPlane& half : halves)
        painter.PushCut(half);
    draw();
    for (size_t i = 0; i < halves.size(); ++i)
        painter.PopCut();
}

void DrawSector(Painter& painter, Vec2 center, float turn, float amount, const std::function<void()>& draw)
{
    const float angle = amount * 2 * PI;
    const HalfPlane firstHalf{center, {turn, 0}}, secondHalf{center, {-turn, 0}};
    // A cut keeps the side its normal points to. Clockwise at 0.25 the angle is 90 degrees and the
    // normal (0, 1), which with the first half leaves the top right quarter.
    const HalfPlane behindHand{center, {-turn * std::cos(angle), std::sin(angle)}};
    if (amount <= 0.5f)
        return DrawInside(painter, {firstHalf, behindHand}, draw);
    DrawInside(painter, {firstHalf}, draw);
    DrawInside(painter, {secondHalf, behindHand}, draw);
}

} // namespace

void ReadFill(Properties& properties, Fill& fill)
{
    properties.ReadChoice("fill", fill, {"left", "right", "bottom", "top", "clockwise", "anticlockwise"});
}

void DrawFilled(Painter& painter, const Rect& rect, Fill fill, float amount, const std::function<void()>& draw)
{
    if (amount >= 1)
        return draw();
    // The negated test also catches NaN, which then draws nothing.
    if (!(amount > 0))
        return;
    const Vec2 near = rect.PointAt(Vec2(amount)), far = rect.PointAt(Vec2(1 - amount));
    switch (fill) {
    case Fill::LEFT: return DrawInside(painter, {{near, {-1, 0}}}, draw);
    case Fill::RIGHT: return DrawInside(painter, {{far, {1, 0}}}, draw);
    case Fill::BOTTOM: return DrawInside(painter, {{near, {0, -1}}}, draw);
    case Fill::TOP: return DrawInside(painter, {{far, {0, 1}}}, draw);
    case Fill::CLOCKWISE: return DrawSector(painter, rect.center(), 1, amount, draw);
    case Fill::ANTICLOCKWISE: return DrawSector(painter, rect.center(), -1, amount, draw);
    }
}

} // namespace rummage
