/*
 * Registers the invitation components, adds their manager to the scene and fills the hooks through
 * which the server layer, the home screen and the settings popup reach them. After this set-up the
 * manager is driven by those hooks: a received token and the app-open answer go in, and the popup
 * steps ask it what to show.
 */
#include "features/services/invites/InvitesFeature.h"

#include "backend/server/ServerHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/services/invites/InviteFriendsButton.h"
#include "features/services/invites/InviteFriendsCard.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "features/services/invites/InviteFriendsScreen.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/settings/SettingsPopup.h"

namespace rummage {

void InstallInvites(Scene& scene)
{
    Components::Register<InviteFriendsScreen, InviteFriendsCard, InviteFriendsButton>();

    auto& invites = scene.AddManager<InviteFriendsManager>();
    ServerHooks::tokenReceived.Fill("inviteFriends", invites, &InviteFriendsManager::OnTokenReceived);
    // The lambda keeps a reference to the manager, so the manager must live as long as this hook
    // can be called.
    ServerHooks::appOpen.Fill("inviteFriends",
        [&invites](const Json& data) { invites.UpdateServerAffiliated(data["total_affiliated_by"].asInt()); });

    HomeHooks::buttons.Fill("inviteFriends", {"InviteFriendsButton", PLACEMENT::RIGHT, "INVITE_FRIENDS"});
    HomeHooks::screenMoves.Fill("inviteFriends", {.screen = std::string(InviteFriendsScreen::NAME)});
    // The invitations never ask for their screen or a popup by themselves; the chain asks them all the same.
    HomeHooks::autoPopups.Fill("inviteFriends", [](HomePanel& panel) {
        if (!InviteFriendsManager::HandleScreen())
            return false;
        // The name matches the screen move filled above, so both must change together.
        panel.MoveToScreen("inviteFriends");
        return true;
    });
    HomeHooks::pendingPopups.Fill(
        "inviteFriends", [](HomePanel&) { return InviteFriendsManager::IsGoingToShowPopup(); });
    SettingsPopup::isInviteFriendsActive.Fill(InviteFriendsManager::isActive);
}

} // namespace rummage
