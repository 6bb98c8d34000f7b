#include "features/teamchest/TeamChestMissionWays.h"

#include "features/missions/MissionKinds.h"
#include "features/teamchest/TeamChestMissionKinds.h"
#include "home/HomePanel.h"
#include "home/settings/SettingsPopup.h"

#include <algorithm>
#include <array>
#include <string>

namespace rummage::TeamChestMissionWays {
namespace {

using namespace TeamChestMissionKinds;

/// The invitations' button never shows: the settings lead to their screen while they run.
bool InvitationsRun()
{
    return SettingsPopup::isInviteFriendsActive();
}

constexpr std::array WAYS{
    Way{COLLECT_FRUITS, "JuiceBarButton"},
    Way{COMPLETE_ORDERS, "JuiceBarButton"},
    Way{BREAK_PINATAS[0], "PinataPartyButton"},
    Way{BREAK_PINATAS[1], "PinataPartyButton"},
    Way{BREAK_PINATAS[2], "PinataPartyButton"},
    Way{STAR_TOURNAMENT_PERSONAL_REWARD, "StarTournamentButton"},
    Way{MissionKinds::COLLECT_PICTURE_ITEMS, "PictureEventButton"},
    Way{MissionKinds::COLLECT_WEEKLY_ITEMS, "WeeklyChallengeButton"},
    Way{COLLECT_WARM_UP_ITEMS, "WarmUpChallengeButton"},
    Way{COLLECT_COLORING_BUCKETS, "ColoringPageEventButton"},
    Way{COLLECT_COLORING_COLORS, "ColoringPageEventButton"},
    Way{COLLECT_DECORATION_ITEMS, "DecorationExpansionEventButton"},
    Way{COLLECT_HOLIDAY_ITEMS, "HolidayChallengeButton"},
    Way{SHARE_INVITE_LINKS, "InviteFriendsButton", {}, InvitationsRun},
    // Its button's tap says that the player came from the map; a redirect opens the popup without that.
    Way{CLAIM_CHAIN_SALE_FREE_STEP, "ChainSaleButton", "ShowChainSalePopup"},
};

} // namespace

bool Way::isOpen() const
{
    const HomePanel* panel = HomePanel::existing();
    return panel && (runs ? runs() : panel->LeadsSomewhere(control));
}

Params Way::homeParams() const
{
    Params params;
    if (request.empty())
        params.Set("tap", control);
    else
        params.Set(std::string(request), true);
    return params;
}

const Way* For(std::string_view kind)
{
    const auto found = std::ranges::find(WAYS, kind, &Way::kind);
    return found == WAYS.end() ? nullptr : &*found;
}

} // namespace rummage::TeamChestMissionWays
