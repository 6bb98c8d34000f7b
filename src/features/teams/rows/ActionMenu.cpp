/*
 * Tests two opposite corners, moved inwards vertically: a row from y 0 to 120 is tested at 50 and
 * 70.
 */
#include "features/teams/rows/ActionMenu.h"

#include "engine/ui/RectTransform.h"

namespace rummage {

bool ActionMenu::IsInView(const RectTransform& row, const RectTransform& view)
{
    const Rect bounds = view.worldRect();
    const Rect box = row.worldRect();
    const Vec2 lowerLeft{box.min.x, box.min.y + NARROWING_VALUE};
    const Vec2 upperRight{box.max.x, box.max.y - NARROWING_VALUE};
    return bounds.Contains(lowerLeft) && bounds.Contains(upperRight);
}

} // namespace rummage
