/*
 * Turns a priority's name into its index in one fixed list, which serves both as the button's rank
 * and as the position of its saved click flag. A name outside that list gets NO_BUTTON_PRIORITY,
 * whether it was left out on purpose or is unknown; IsButtonPriority tells the two apart by the
 * second list.
 */
#include "home/buttons/ButtonsPriority.h"

#include "profile/core/ProfileHomeButtons.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace rummage {
namespace {

// The indices reach saved data. A name put between LEVEL_CHEST (0) and LEVEL_PASS (1) would move
// LEVEL_PASS to 2, where it would read the flag saved for TEAM_CHEST.
constexpr std::string_view G_PRIOTITIES[]
    = {"LEVEL_CHEST", "LEVEL_PASS", "TEAM_CHEST", "HOLIDAY_CHALLENGE", "HOLIDAY_WARM_UP", "CARDS_SHUFFLE",
        "COMMUNITY_COLLECTION", "STAR_SALE", "SEGMENTED_SALE", "STORE_RV", "INACTIVE_PAYERS_SALE", "REMOVE_ADS_SALE",
        "FLASH_SALE", "ENDLESS_SALE", "FOOD_TRUCK_SALE", "SEASONAL_EVENT_SALE", "MIX_AND_MATCH_SALE", "PICK_ONE_SALE",
        "LEVEL_PASS_LAST_CHANCE", "SEASON_PASS_LAST_CHANCE", "TEAMS_SALE", "CUSTOM_ENDLESS_SALE", "CHAIN_SALE",
        "NO_ADS", "GENERAL_STORE_SALE", "WEB_SHOP", "STAR_CHEST", "STAR_RISE", "DECORATION_EVENT",
        "COLORING_PAGE_EVENT", "STAR_TOURNAMENT", "WIN_STREAK", "PINATA_PARTY", "NO_LOSS_RACE", "FIRST_TRY_CHALLENGE",
        "FIRST_TRY_CHALLENGE_WITH_COIN", "PEARL_CHALLENGE", "JUICE_BAR", "SEASON_PASS", "PICTURE_EVENT"};

/// The priorities with no place in the order.
const std::set<std::string_view, std::less<>> UNRANKED
    = {"DAILY_BONUS_AVAILABLE", "SEASONAL_STORE_SALE", "PICTURE_EVENT_DONE", "DECORATION_EVENT_DONE",
        "INVITE_FRIENDS_DOUBLE_REWARDS", "COLORING_PAGE_EVENT_DONE", "SALE", "INVITE_FRIENDS", "DAILY_BONUS_CLAIMED",
        "WEEKLY_EVENT_SALE", "COIN_CHALLENGE", "GEM_CHALLENGE", "TEAM_BATTLE", "COMPLETE_TIER_SALE"};

} // namespace

int GetButtonPriority(std::string_view name)
{
    // The save file keeps one click flag for every priority, ranked or not.
    static_assert(std::size(G_PRIOTITIES) <= ProfileHomeButtons::BUTTON_COUNT);
    const auto found = std::ranges::find(G_PRIOTITIES, name);
    // TEAM_CHEST gives 2; SALE, which is in UNRANKED, is not found and gives NO_BUTTON_PRIORITY.
    return found == std::end(G_PRIOTITIES) ? NO_BUTTON_PRIORITY : static_cast<int>(found - std::begin(G_PRIOTITIES));
}

bool IsButtonPriority(std::string_view name)
{
    return UNRANKED.contains(name) || GetButtonPriority(name) != NO_BUTTON_PRIORITY;
}

} // namespace rummage
