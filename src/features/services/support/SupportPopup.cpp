/*
 * Leads the player to the support desk, either to its FAQ or to a conversation, and tells it who
 * is asking. Both ways are static, so they also work without this popup. A link from the desk goes
 * to DeepLinkManager; when a support code arrives while the popup is up, the subscription made in
 * OnShow closes it.
 */
#include "features/services/support/SupportPopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "backend/DeepLinkManager.h"
#include "base/Clock.h"
#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"
#include "features/services/deeplinks/DeepLinkSupportManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/social/ProfileSupport.h"
#include "store/vip/VIPManager.h"

#include <fmt/core.h>

namespace rummage {

SupportDesk::Contact SupportPopup::CurrentContact()
{
    // The profile keeps the last level saved, so with 41 saved the desk is told 42.
    return {ToUpper(AnalyticsManager::userID()), Profile::instance().progress().savedLevel + 1, VIPManager::isVIP()};
}

void SupportPopup::OnShow(const Params&)
{
    Bind<Text>("PlayerIDText")->setText(fmt::format("ID: {0}", CurrentContact().userID));
    Bind("VipBadge")->setActive(VIPManager::isVIP());
    // Tied to m_conversation, which OnHide ends, and not to the popup itself, so that each showing
    // has its own subscription.
    DeepLinkSupportManager::OnSupportCodeReceived.Subscribe(m_conversation, [this](const std::string&) {
        Close(false, {{"linkReceived", true}});
    });
}

void SupportPopup::OnButtonClicked(const std::string& button)
{
    if (button == "ContactButton")
        Contact();
    else if (button == "FaqButton")
        ShowFaq();
    else if (button == "CloseButton")
        Close(true);
}

void SupportPopup::Contact()
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiName", "ContactButton"}, {"uiLocation", name()}}));
    OpenConversation("");
}

void SupportPopup::ShowFaq()
{
    AdvertisingManager::instance().HideBanner();
    SupportDesk::current().ShowFaq(CurrentContact());
}

void SupportPopup::OpenConversation(const std::string& prefillText)
{
    // Every conversation is a visit, also those that the VIP and gift popups open.
    Profile::instance().support().lastSupportUIDate = Clock::now();
    // Saved before the desk opens, so the visit is kept even if the player does not come back to
    // the game.
    Profile::Save();
    SupportDesk::current().OpenConversation(
        CurrentContact(), prefillText, [](const std::string& link) { DeepLinkManager::instance().ReceiveUrl(link); });
}

} // namespace rummage
