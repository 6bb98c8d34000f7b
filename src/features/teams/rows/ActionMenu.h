// An action menu that opens over a row closes once the row has scrolled so far that a point 50 units inside its top or
// bottom edge has left the list's view.
#pragma once

namespace rummage {

class RectTransform;

namespace ActionMenu {

/// World units inside the row's top and bottom edges.
constexpr float NARROWING_VALUE = 50;

/// Whether the row still lies far enough inside the view to keep its menu open.
bool IsInView(const RectTransform& row, const RectTransform& view);

} // namespace ActionMenu
} // namespace rummage
