/*
 * Runs the VIP and gift popups, which lead the player into a support conversation. Showing the
 * first grants VIP status whatever button follows. Making contact or accepting leaves a mark in
 * the profile, which the ordinary checks in VIPManager read to stop offering the same thing.
 */
#include "store/vip/VIPPopups.h"

#include "engine/Application.h"
#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfileVIP.h"
#include "store/StoreHooks.h"
#include "store/StoreReports.h"
#include "store/vip/VIPManager.h"

#include <algorithm>

namespace rummage {

void VIPPopup::OnShow(const Params&)
{
    StoreReports::PopupShown(name());
    Bind<Text>("PlayerIDText")->setText(Format("ID: {0}", ToUpper(AnalyticsManager::userID())));
    VIPManager::SetVIPUser(true);
}

void VIPPopup::OnButtonClicked(const std::string& name)
{
    if (name == "PlayerIDButton") {
        // The same upper-case form that OnShow displays, so the copied id matches what the player
        // sees.
        Application::setClipboard(ToUpper(AnalyticsManager::userID()));
    } else if (name == "ContactButton") {
        StoreReports::Interaction("button", object().name(), name);
        StoreHooks::openSupportConversation("Player has joined the VIP program!");
        Profile::instance().vip().autoSupportMessageSent = true;
        Profile::Save();
        Close(false);
    } else {
        // Any other button counts as declining, whereas the gift popup ignores names that it does
        // not know.
        Close(true);
    }
}

void RealWorldGiftPopup::OnShow(const Params&)
{
    StoreReports::PopupShown(name());
}

void RealWorldGiftPopup::OnButtonClicked(const std::string& name)
{
    if (name == "DeclineButton") {
        Close(true);
    } else if (name == "AcceptButton") {
        StoreReports::Interaction("button", object().name(), name);
        StoreHooks::openSupportConversation("Hi, I would like to claim my gift...");
        std::vector<std::string>& accepted = Profile::instance().vip().realWorldGiftsAccepted;
        // Keeps the list free of duplicates when the same gift is accepted again.
        if (std::ranges::count(accepted, VIPManager::GetRealWorldGiftID()) == 0) {
            accepted.push_back(VIPManager::GetRealWorldGiftID());
            Profile::Save();
        }
        Close(false);
    }
}

} // namespace rummage
