// The priorities of the home buttons, by name: a button's decides its place in its stack and its flag among the
// day's clicks.
#pragma once

#include <limits>
#include <string_view>

namespace rummage {

enum class PLACEMENT { LEFT, RIGHT, BOTTOM };

/// Of a button that is not in the order: it comes last and has no notification dot.
inline constexpr int NO_BUTTON_PRIORITY = std::numeric_limits<int>::max();

/// The place of the priority of that name, such as "WIN_STREAK", in the order, the smallest on top. Saved click flags
/// are indexed by it.
int GetButtonPriority(std::string_view name);

/// Whether a button may take that name as its priority: one of the order's, or one of those that it leaves out.
bool IsButtonPriority(std::string_view name);

} // namespace rummage
