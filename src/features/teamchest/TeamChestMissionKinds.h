// The kinds of team chest mission: the title that names each, and whether one may be drawn now. `missionTypesToDetails`
// holds one of each, in the order of this file.
#pragma once

#include "profile/passes/ProfileMissions.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace rummage {

/// What a mission of one kind is.
struct MissionsDetailsBase {
    std::string_view type;
    /// Its title, with the mission's amount as {0}; the string "<titleId>One", where there is one, titles an amount of
    /// one.
    std::string_view titleId;
    /// Whether a mission of this kind may start for the player now; always when empty.
    std::function<bool(const Mission&)> requirement{};
    /// The title's {0} is the mission's condition amount rather than its amount.
    bool isTitledByCondition = false;

    bool GetMissionRequirement(const Mission& mission) const { return !requirement || requirement(mission); }
    std::string GetTitleText(const Mission& mission) const;
};

namespace TeamChestMissionKinds {

inline constexpr std::string_view COLLECT_KEYS = "collect_x_keys";
inline constexpr std::string_view WIN_LEVELS = "win_x_levels";
inline constexpr std::string_view USE_BOOSTERS = "use_x_boosters";
inline constexpr std::string_view SEND_LIVES = "send_x_lives";
inline constexpr std::string_view CLAIM_REWARDS = "claim_x_rewards";
inline constexpr std::string_view COLLECT_FRUITS = "collect_x_fruits";
inline constexpr std::string_view COMPLETE_ORDERS = "complete_x_orders";
/// Breaking pinatas of the pinata party, by size: small, medium and large.
inline constexpr std::string_view BREAK_PINATAS[] = {"break_x_pinatas_s", "break_x_pinatas_m", "break_x_pinatas_l"};
/// Taking the star tournament's personal chest whose number is the mission's condition amount.
inline constexpr std::string_view STAR_TOURNAMENT_PERSONAL_REWARD = "reach_star_tournament_x_personal_reward";

/// Items of the running features' own, counted from each feature's collect event. The picture, weekly and level items
/// share the season pass's names (`MissionKinds`).
inline constexpr std::string_view COLLECT_WARM_UP_ITEMS = "collect_x_warm_up_items";
inline constexpr std::string_view COLLECT_COLORING_BUCKETS = "collect_x_coloring_buckets";
inline constexpr std::string_view COLLECT_COLORING_COLORS = "collect_x_coloring_colors";
inline constexpr std::string_view COLLECT_DECORATION_ITEMS = "collect_x_decoration_items";
inline constexpr std::string_view COLLECT_HOLIDAY_ITEMS = "collect_x_holiday_items";
/// Shares of the player's invitation link begun from the invite friends screen.
inline constexpr std::string_view SHARE_INVITE_LINKS = "share_x_invite_links";
/// Taking the chain sale's free first step.
inline constexpr std::string_view CLAIM_CHAIN_SALE_FREE_STEP = "claim_chain_sale_free_step";

/// Every kind, in the order in which the board registers them.
std::span<const MissionsDetailsBase> All();

} // namespace TeamChestMissionKinds

} // namespace rummage
