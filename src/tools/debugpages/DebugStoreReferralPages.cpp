/*
 * Builds the debug pages for VIP status, the web shop and friend invitations. Plain fields are
 * read and written in the profile directly, while values with effects beyond the profile go
 * through VIPManager, WebShopManager or InviteFriendsManager. The date and flag helpers write a
 * field without saving it, whereas the resets and the affiliated total save at once. After a
 * change of VIP status the main screen's settings button is updated too, if that screen is the
 * current one.
 */
#include "tools/debugpages/DebugStoreReferralPages.h"

#include "analytics/AnalyticsIdentity.h"
#include "app/windows/ScreenManager.h"
#include "backend/server/ServerManager.h"
#include "base/Utils.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/purchases/ProfileVIP.h"
#include "profile/purchases/ProfileWebShop.h"
#include "store/vip/VIPManager.h"
#include "store/webshop/WebShopManager.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugChoiceControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugCountedList.h"

namespace rummage {
namespace {

// An encrypted id of another length is treated as missing by EncryptedUserId.
constexpr size_t ENCRYPTED_ID_LENGTH = 12;

// Like the two accessors after it, this looks the section up at each call, so the lambdas below
// can reach it without capturing anything.
ProfileVIP& Vip()
{
    return Profile::instance().vip();
}

ProfileWebShop& WebShop()
{
    return Profile::instance().webShop();
}

ProfileServer& Account()
{
    return Profile::instance().server();
}

/// A date row of its own card that writes the profile's field, saved when the page is left.
DebugDateTimeControl& CreateDateRow(
    Object& parent, const std::string& title, DateTime& field, bool isTop, bool isBottom)
{
    // Both lambdas hold a reference to the field and outlive this call, so the field has to belong
    // to the profile and must not be a local or a temporary.
    return DebugDateTimeControl::Create(
        parent, title, [&field] { return field; }, [&field](DateTime date) { field = date; },
        {.isTop = isTop, .isBottom = isBottom});
}

// The same rule holds as for date rows: the field is kept by reference and has to outlive the row.
// The two closing flags make the row a card of its own, both top and bottom.
DebugToggleSwitchControl& CreateFlagRow(Object& parent, const std::string& title, bool& field)
{
    return DebugToggleSwitchControl::Create(
        parent, title, [&field] { return field; }, [&field](bool value) { field = value; }, true, true);
}

std::string EncryptedUserId()
{
    const std::string& userID = AnalyticsIdentity::current().userID();
    const std::string encrypted = InviteFriendsManager::GetEncryptedUserId(userID);
    // Three things must hold for the id to be shown: the account has a token, the user id is not
    // the unknown one, and the encrypted text has exactly 12 characters. An 11-character result
    // reads "None" even with a token.
    const bool isKnown = !Account().token.empty() && userID != AnalyticsIdentity::UNKNOWN_USER;
    return isKnown && encrypted.size() == ENCRYPTED_ID_LENGTH ? encrypted : "None";
}

} // namespace

// VIP

void DebugVIPPopup::UpdateSettingsButton()
{
    // Does nothing if there is no current screen or if its object carries no MainScreen, so it can
    // be called from wherever the debug page was opened.
    Screen* const screen = ScreenManager::instance().GetCurrentScreen();
    if (auto* const main = screen ? screen->object().Get<MainScreen>() : nullptr)
        main->UpdateSettingsButtons(true);
}

void DebugVIPPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("VIP was reset");
            // The state is reset and saved first, so that the settings button and the redrawn rows
            // are both updated from the new values.
            Vip().Reset();
            Profile::Save();
            UpdateSettingsButton();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(parent, "Show Popup",
        [this] {
            VIPManager::instance().ForceShowVIPPopup();
            ShowToast("Close the debug popup");
        },
        {.isEnabled = &VIPManager::isEnabled, .isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    // The switch goes through the manager and not straight to a profile field, and the settings
    // button is updated right after. The lambda captures nothing, so UpdateSettingsButton has to
    // stay static. This row and the next make one card, and both are disabled while VIP is.
    m_isVIP = DebugToggleSwitchControl::Create(
        parent, "VIP User", &VIPManager::isVIP,
        [](bool vip) {
            VIPManager::SetVIPUser(vip);
            UpdateSettingsButton();
        },
        &VIPManager::isEnabled, true, false);
    m_supportMessagesSent = DebugToggleSwitchControl::Create(
        parent, "Auto Message Sent", [] { return Vip().autoSupportMessageSent; },
        [](bool sent) { Vip().autoSupportMessageSent = sent; }, &VIPManager::isEnabled, false, true);
    DebugSpacerControl::Create(parent);
    // The two dates share a card: the first row is its top and the second its bottom.
    m_lastPopupShownTime = CreateDateRow(parent, "Last Popup Shown Time", Vip().lastShownTime, true, false);
    m_lastGiftPopupShownTime
        = CreateDateRow(parent, "Last RW Gift Popup Shown Time", Vip().lastRealWorldGiftShownTime, false, true);
    DebugSpacerControl::Create(parent);
    // The accepted gifts form a single card, with only the first row marked as top and only the
    // last as bottom. A lone gift is both.
    CreateCountedList(parent, Vip().realWorldGiftsAccepted, "{0} RW Gift{1} Accepted", "No Real World Gifts Accepted",
        [](Object& rows, const std::string& gift, bool isFirst, bool isLast) {
            DebugLabelControl::Create(rows, Utils::ToTitleCase(gift), {.isTop = isFirst, .isBottom = isLast});
        });
}

// Web shop

void DebugWeShopPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            WebShop().Reset();
            Profile::Save();
            // The popup triggers are held by the manager and not in the profile section, so
            // resetting the section alone would leave them as they were. They are cleared before
            // the page is loaded again.
            WebShopManager::instance().ResetPopupTriggers();
            Reload();
            ShowToast("Web Shop was reset");
        },
        true, true);
    DebugSpacerControl::Create(parent);
    CreateFlagRow(parent, "Web Shop Visited", WebShop().webShopVisited);
    DebugSpacerControl::Create(parent);
    CreateDateRow(parent, "Popup from Main Screen", WebShop().lastTimeTriggeredFromMainScreen, true, true);
    DebugSpacerControl::Create(parent);
    CreateDateRow(parent, "Popup from Game Screen", WebShop().lastTimeTriggeredFromGameScreen, true, true);
    DebugSpacerControl::Create(parent);
    CreateFlagRow(parent, "Home Button Clicked", WebShop().homeButtonClicked);
    DebugSpacerControl::Create(parent);
    CreateDateRow(parent, "Last Free Gift Claimed Time", WebShop().lastTimeFreeGiftClaimed, true, true);
    DebugSpacerControl::Create(parent);
    // Each purchase is a card of two rows, the product above its date, which is why the isFirst
    // flag is not needed. A spacer follows each card but the last, so three purchases give two
    // spacers.
    CreateCountedList(parent, WebShop().previousPurchases, "{0} Item{1} Purchased", "No Items Purchased",
        [](Object& rows, const WebShopPurchaseData& purchase, bool /*isFirst*/, bool isLast) {
            DebugLabelControl::Create(rows, DebugChoiceControl::TitleCaseWords(purchase.product), {.isTop = true});
            DebugLabelControl::Create(rows, DebugLabelControl::FormatDate(purchase.date),
                {.style = DebugLabelControl::Style::CAPTION, .isBottom = true});
            if (!isLast)
                DebugSpacerControl::Create(rows);
        });
}

// Invitations

void DebugInviteFriendsPopup::CreateControls(Object& parent)
{
    DebugLabelControl::Create(
        parent, "Affiliate ID",
        [] { return Account().affiliateId.empty() ? std::string("No ID generated") : Account().affiliateId; }, true);
    // The function itself is passed, not its result, so the text can change from "None" to an id
    // while the page is open. It is the middle row of a card of three.
    DebugLabelControl::Create(parent, "Encrypted UID", &EncryptedUserId);
    DebugLabelControl::Create(
        parent, "Invite ID",
        [] {
            // The row shows the manager's invite URL as it stands, and "None" while that is empty.
            const std::string& code = InviteFriendsManager::instance().inviteUrl();
            return code.empty() ? std::string("None") : code;
        },
        false, true);
    DebugSpacerControl::Create(parent);
    // Unlike the flag and date rows, this one saves the profile on each change, and its reset to 0
    // does so as well.
    DebugValueControl::Create(
        parent, "Total Affiliated", [] { return Account().totalAffiliated; },
        [](int total) {
            Account().totalAffiliated = total;
            Profile::Save();
        },
        {.resetValue =
                [] {
                    Account().totalAffiliated = 0;
                    Profile::Save();
                },
            .maxValue = InviteFriendsManager::MAX_FRIENDS_TO_INVITE,
            .isTop = true,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    // This total belongs to the manager, so both the edit and the reset go through
    // UpdateServerAffiliated, and nothing here saves the profile. It has the same upper limit as
    // the row above but is set separately: changing one row does not write the other.
    DebugValueControl::Create(
        parent, "Server Total Affiliated (Local)",
        [] { return InviteFriendsManager::instance().serverTotalAffiliated(); },
        [](int total) { InviteFriendsManager::instance().UpdateServerAffiliated(total); },
        {.resetValue = [] { InviteFriendsManager::instance().UpdateServerAffiliated(0); },
            .maxValue = InviteFriendsManager::MAX_FRIENDS_TO_INVITE,
            .isTop = true,
            .isBottom = true});
}

} // namespace rummage
