/*
 * Finds, for a mission's kind, the way through the home panel to the feature behind it. A kind is
 * looked up in one fixed table; the entry found then asks the live panel whether its control leads
 * anywhere, and builds the parameters that home is shown with.
 */
#include "features/teamchest/TeamChestMissionWays.h"

#include "features/teamchest/TeamChestMissionKinds.h"
#include "home/HomePanel.h"

#include <algorithm>
#include <array>
#include <string>

namespace rummage::TeamChestMissionWays {
namespace {

using namespace TeamChestMissionKinds;

constexpr std::array WAYS{
    Way{STAR_TOURNAMENT_PERSONAL_REWARD, "StarTournamentButton"},
    Way{COLLECT_COLORING_BUCKETS, "ColoringPageEventButton"},
    Way{COLLECT_COLORING_COLORS, "ColoringPageEventButton"},
    // Its button's tap says that the player came from the map; a redirect opens the popup without that.
    Way{CLAIM_CHAIN_SALE_FREE_STEP, "ChainSaleButton", "ShowChainSalePopup"},
};

} // namespace

bool Way::isOpen() const
{
    const HomePanel* panel = HomePanel::existing();
    return panel && panel->LeadsSomewhere(control);
}

Params Way::homeParams() const
{
    Params params;
    // Just one of the two is set: the chain sale's entry gives its request flag as true, the other
    // entries give "tap" with their button's name.
    if (request.empty())
        params.Set("tap", control);
    else
        params.Set(std::string(request), true);
    return params;
}

const Way* For(std::string_view kind)
{
    // The pointer leads into the constant table, so a caller may keep it.
    const auto found = std::ranges::find(WAYS, kind, &Way::kind);
    return found == WAYS.end() ? nullptr : &*found;
}

} // namespace rummage::TeamChestMissionWays
