/*
 * Turns button clicks into calls of the base class's LinkOrUnlink, which does the linking itself
 * or opens the confirmation popup for a linked account. The confirmation then disconnects the
 * network it was given.
 */
#include "features/services/accounts/SaveProgressPopups.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"

namespace rummage {
namespace {

// The order carries no meaning here, because buttons and texts are found by name.
constexpr SocialNetwork NETWORKS[] = {SocialNetwork::GOOGLE, SocialNetwork::APPLE, SocialNetwork::FACEBOOK};

} // namespace

void SaveProgressLogInOutPopup::OnShow(const Params&)
{
    for (const SocialNetwork network : NETWORKS) {
        // The name is part of both the object and the text: an unlinked Google account gives
        // "GoogleSignButton" and "saveProgressLogInOutPopupGoogleConnect". OnButtonClicked builds
        // the same button names, so the two must change together.
        const std::string_view part = NameOf(network);
        const char* action = SaveProgressManager::instance().IsConnected(network) ? "Disconnect" : "Connect";
        Bind(fmt::format("{}SignButton", part))->setActive(SaveProgressManager::IsAvailable(network));
        Bind<Text>(fmt::format("{}SignButton/Label", part))
            ->setText(StringManager::GetString(fmt::format("saveProgressLogInOutPopup{}{}", part, action)));
    }
}

void SaveProgressLogInOutPopup::OnButtonClicked(const std::string& button)
{
    // This blocks the closing button too, since hiding the popup would drop the awaited answer.
    if (isLinking())
        return;
    for (const SocialNetwork network : NETWORKS) {
        if (button != fmt::format("{}SignButton", NameOf(network)))
            continue;
        // Reported at the click, so linking, unlinking and failed attempts all count alike.
        AnalyticsManager::ReportEvent(
            "options", Json::Object({{"option", "saveProgress"}, {"action", ToLower(NameOf(network))}}));
        return LinkOrUnlink(network);
    }
    Close(false);
}

void FacebookConnectPopup::OnShow(const Params&)
{
    AnalyticsManager::ReportEvent("uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", "FBConnetPopUp"}}));
}

void FacebookConnectPopup::OnButtonClicked(const std::string& button)
{
    if (isLinking())
        return;
    if (button == "ConnectButton")
        LinkOrUnlink(SocialNetwork::FACEBOOK);
    else
        Close(true);
}

void SaveProgressConfirmationPopup::OnButtonClicked(const std::string& button)
{
    if (button != "YesButton")
        return Close(true);
    // LinkOrUnlink passed the network as "type" when it opened this popup, and m_type has kept it
    // since.
    SaveProgressManager::instance().Disconnect(m_type);
    Close(false);
    PopupManager::instance().Show("saveProgressConnection");
}

} // namespace rummage
