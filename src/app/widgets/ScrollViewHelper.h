// Scroll positions that line a child up with a side or the middle of the view.
#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace rummage::ScrollViewHelper {

/// LEFT leaves the child at the view's right edge, as a scroll leftwards finds it, and RIGHT at its left edge.
enum class ChildAlignment { TOP, MIDDLE, BOTTOM, LEFT, CENTER, RIGHT };
using enum ChildAlignment;

/// `distance` as a fraction of how far the view can scroll; 0 when its content fits.
float NormalizeScrollDistance(const ScrollView& view, Axis axis, float distance);

/// The normalised position, 0 to 1. `offset` moves the child that much further up, or to the right.
float GetChildScrollPositionVertical(
    const ScrollView& view, const RectTransform& child, ChildAlignment alignment = MIDDLE, float offset = 0);
float GetChildScrollPositionHorizontal(
    const ScrollView& view, const RectTransform& child, ChildAlignment alignment = CENTER, float offset = 0);

void ScrollToChildVertical(
    ScrollView& view, const RectTransform& child, ChildAlignment alignment = MIDDLE, float offset = 0);
void ScrollToChildHorizontal(
    ScrollView& view, const RectTransform& child, ChildAlignment alignment = CENTER, float offset = 0);

} // namespace rummage::ScrollViewHelper
