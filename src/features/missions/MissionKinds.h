// The names of the acts that missions count. A kind that several boards count is counted once, by MissionCounting,
// under one of these names.
#pragma once

#include <string_view>

namespace rummage::MissionKinds {

// Added on a victory while the profile's attempts stand at exactly 1.
inline constexpr std::string_view WIN_FIRST_TRY = "win_x_levels_first_try";
inline constexpr std::string_view WIN_WITH_3_STARS = "win_x_levels_with_3_stars";
// Each victory adds 1, and a quit runs the owner's streak callback.
inline constexpr std::string_view WIN_IN_A_ROW = "win_x_levels_in_a_row";
inline constexpr std::string_view COMPLETE_HARD = "complete_x_hard_levels";
inline constexpr std::string_view COMPLETE_EXTRA_HARD = "complete_x_extra_hard_levels";
// Counts with up to 2 items left, not only on an empty board.
inline constexpr std::string_view CLEAR_THE_BOARD = "clear_the_board";
// The step is the stars awarded, so one victory can add several.
inline constexpr std::string_view EARN_STARS = "earn_x_stars";
// The step is the whole minutes not yet counted for the attempt.
inline constexpr std::string_view PLAY_MINUTES = "play_for_x_minutes";
// The step is the size of the match's item list, not 1 a match.
inline constexpr std::string_view COLLECT_ITEMS = "collect_x_items_from_levels";
inline constexpr std::string_view USE_FREEZE_TIME = "use_freeze_time";
inline constexpr std::string_view USE_MAGNETS = "use_magnets";
inline constexpr std::string_view USE_SHUFFLE = "use_shuffle";
inline constexpr std::string_view USE_UNDO = "use_undo";
inline constexpr std::string_view COLLECT_EXTRA_TIME = "collect_x_extra_time_items";
inline constexpr std::string_view COLLECT_LIGHTNINGS = "collect_x_lightnings";
inline constexpr std::string_view COLLECT_PICTURE_ITEMS = "collect_x_picture_items";
inline constexpr std::string_view COLLECT_WEEKLY_ITEMS = "collect_x_weekly_items";

} // namespace rummage::MissionKinds
