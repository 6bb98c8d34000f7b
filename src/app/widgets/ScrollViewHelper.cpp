/*
 * Works out how far a child must move to meet its place in the viewport, and turns that distance
 * into a normalised scroll position. The Get functions only return the position, while the
 * ScrollTo functions also apply it to the view.
 */
#include "app/widgets/ScrollViewHelper.h"

#include "engine/ui/layout/Layout.h"

namespace rummage::ScrollViewHelper {
namespace {

/// By alignment: its axis, and the fraction of the child that meets the same fraction of the view.
constexpr std::pair<Axis, float> MEETING_POINTS[]{
    {VERTICAL, 1}, {VERTICAL, 0.5f}, {VERTICAL, 0}, {HORIZONTAL, 1}, {HORIZONTAL, 0.5f}, {HORIZONTAL, 0}};

// An alignment of the other axis adds no distance, which leaves only the offset.
float PositionFor(const ScrollView& view, const RectTransform& child, Axis axis, ChildAlignment alignment, float offset)
{
    // The rectangles are measured next, so pending layout has to be applied first.
    Layout::Update();
    // Indexed by the enum's value, so the table must keep the order of ChildAlignment.
    const auto [alignedAxis, fraction] = MEETING_POINTS[int(alignment)];
    // Measured in the viewport's space, from the child's point to the view's: positive when the
    // child has to move up or right.
    const Vec2 gap = view.viewport().rect().PointAt(Vec2(fraction))
        - child.RectIn(view.viewport().object()).PointAt(Vec2(fraction));
    const float distance = (alignedAxis == axis ? gap[axis] : 0) + offset;
    // Content moves up or right as the normalised position falls, hence the minus. With a range of
    // 400, a position of 0.5 and a distance of 100, the result is 0.25. Clamping stops at the ends
    // of the content.
    return Clamp01(view.normalizedPosition(axis) - NormalizeScrollDistance(view, axis, distance));
}

} // namespace

float NormalizeScrollDistance(const ScrollView& view, Axis axis, float distance)
{
    const float range = view.range()[axis];
    // Also keeps a range of zero from being divided by.
    return range > 0 ? distance / range : 0;
}

float GetChildScrollPositionVertical(
    const ScrollView& view, const RectTransform& child, ChildAlignment alignment, float offset)
{
    return PositionFor(view, child, VERTICAL, alignment, offset);
}

float GetChildScrollPositionHorizontal(
    const ScrollView& view, const RectTransform& child, ChildAlignment alignment, float offset)
{
    return PositionFor(view, child, HORIZONTAL, alignment, offset);
}

void ScrollToChildVertical(ScrollView& view, const RectTransform& child, ChildAlignment alignment, float offset)
{
    view.setNormalizedPosition(VERTICAL, PositionFor(view, child, VERTICAL, alignment, offset));
}

void ScrollToChildHorizontal(ScrollView& view, const RectTransform& child, ChildAlignment alignment, float offset)
{
    view.setNormalizedPosition(HORIZONTAL, PositionFor(view, child, HORIZONTAL, alignment, offset));
}

} // namespace rummage::ScrollViewHelper
