/*
 * Shows the player's settings and sends each click to the popup, action or switch it belongs to.
 * Refresh sets the whole view from the profile, the managers and the slots that other features
 * fill, and runs at each showing and again after the popup about targeted ads closes. Clicks are
 * matched first against a table of buttons that merely open a popup, then against the special
 * cases, then against the shared switches; what nobody handles closes the popup.
 */
#include "home/settings/SettingsPopup.h"

#include "ads/AdvertisingManager.h"
#include "ads/consent/CMPManager.h"
#include "ads/consent/TargetedAdsPopup.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/DebugUnlock.h"
#include "app/widgets/ToggleSwitch.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/windows/PopupManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "config/Config.h"
#include "economy/rewards/RewardElement.h"
#include "engine/Application.h"
#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"
#include "gameflow/popups/SettingSwitches.h"
#include "home/HomePanel.h"
#include "home/updates/NewItems.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "segmentation/SegmentationManager.h"
#include "store/vip/VIPManager.h"

#include <algorithm>

namespace rummage {
namespace {

struct PopupButton {
    std::string_view button;
    std::string_view popup;
};

// Ties a slot of socialRows to the button it governs. The same button name must also stand in
// POPUP_BUTTONS, or a click on the row would not open its page.
struct SocialRow {
    std::string_view slot;
    std::string_view button;
};

constexpr SocialRow SOCIAL_ROWS[] = {{"likeUs", "FacebookButton"}, {"followUs", "InstagramButton"}};

// Buttons that need no condition of their own when clicked; Refresh hides those that are not on
// offer. OnButtonClicked searches this table first, so a name listed here never reaches the later
// branches.
constexpr PopupButton POPUP_BUTTONS[] = {
    {"SaveProgressButton", "saveProgressLogInOut"},
    {"LanguageButton", "languageSelection"},
    {"TermsAndPrivacyButton", "termsAndPrivacy"},
    {"ItemsDesignButton", "newItemsChange"},
    {"FacebookButton", "facebookLikeUs"},
    {"InstagramButton", "instagramFollowUsPopup"},
};

// Used for the text on show as well as for the clipboard, so that the player copies exactly what
// is displayed.
std::string PlayerID()
{
    return ToUpper(AnalyticsManager::userID());
}

/// The spenders whom the desk serves in person; the others are shown its questions and answers.
bool IsServedInPerson()
{
    const std::string category = Config::instance().GetValue("segmentation.playerCategory", std::string());
    return category == SegmentationManager::PLAYER_CATEGORY_DOLPHIN
        || category == SegmentationManager::PLAYER_CATEGORY_WHALE;
}

/// Elsewhere the consent platform asks, or the law has decided.
bool IsOwnConsentAsked()
{
    const std::string& country = Profile::instance().segmentation().countryCode;
    // An empty code, meaning a country not yet known, answers false and keeps the toggle hidden.
    // The comparison ignores case, so "BR" and "br" are both excluded.
    return !country.empty() && !CMPManager::instance().isCMPUser() && !EqualsIgnoreCase(country, "br");
}

void ReportTargetedAds(std::string_view action)
{
    AnalyticsManager::ReportEvent("options", Json::Object({{"option", "targetedAds"}, {"action", action}}));
}

} // namespace

void SettingsPopup::OnInit()
{
    // Bound before the first OnShow, because Refresh uses the toggle without checking it.
    m_targetedAdsToggle = Bind<ToggleSwitch>("TargetedAdsToggle");
    m_targetedAdsToggle->OnValueChanged.Subscribe(this, &SettingsPopup::OnTargetedAdsToggleChanged);
    // The slot is asked at the moment of the press, so the gesture does nothing while support is
    // inactive.
    Bind("TitleTextContainer")->GetOrAdd<LongPressDetector>().OnLongPress.Subscribe(this, [] {
        if (isSupportActive())
            PopupManager::instance().Show("userSupportInput");
    });
}

void SettingsPopup::OnShow(const Params& params)
{
    // Must be set before Refresh, which reads it to decide on the invite button.
    m_inGame = params.Get<bool>("inGame");
    Refresh();
}

void SettingsPopup::Refresh()
{
    Bind<Text>("VersionText")->setText(fmt::format("Ver. {0}", Device::current().appVersion));
    Bind<Text>("PlayerIDText")->setText(fmt::format("ID: {0}", PlayerID()));
    SettingSwitches::Refresh(*this);
    Bind("SaveProgressButton")->setActive(SaveProgressManager::showSettingsButton());
    Bind("InviteFriendsButton")->setActive(!m_inGame && isInviteFriendsActive());
    Bind("AdPreferencesButton")->setActive(CMPManager::instance().isCMPUser());
    Bind("TargetedAdsContainer")->setActive(IsOwnConsentAsked());
    // Only a granted consent shows as on. Any other state, a refusal included, shows as off.
    m_targetedAdsToggle->Set(AdvertisingManager::instance().consent() == AdvertisingConsent::GRANTED);
    Bind("ItemsDesignButton")->setActive(NewItems::CanShowReturnToClassicPopup());
    // This line and the next exclude each other: a VIP gets one button, everyone else the other,
    // and neither appears while support is inactive.
    Bind("SupportButton")->setActive(isSupportActive() && !VIPManager::isVIP());
    Bind("VipSupportButton")->setActive(isSupportActive() && VIPManager::isVIP());
    Bind("DebugButton")->setActive(DebugUnlock::unlocked());
    RefreshSocialRows();
}

void SettingsPopup::RefreshSocialRows()
{
    // Each slot gives one of three results. No value hides the row, an empty list shows the row
    // without a reward, and a filled list shows it with its first reward. A page that pays two
    // rewards therefore displays only the first of them.
    for (const SocialRow& row : SOCIAL_ROWS) {
        const std::optional<std::vector<Reward>> rewards = socialRows.Call(row.slot);
        Bind(row.button)->setActive(rewards.has_value());
        const bool pays = rewards && !rewards->empty();
        const auto element = Bind<RewardElement>(fmt::format("{}/RewardElement", row.button));
        element->object().setActive(pays);
        if (pays)
            element->Init(rewards->front());
    }
}

// The order of the branches matters. "SupportButton" goes to the questions and answers unless the
// player is served in person, and only then falls to the branch it shares with "VipSupportButton".
// A branch whose extra condition fails, such as the invite button without a living HomePanel,
// passes the click on to the switches, and if they do not take it the popup closes, as it does for
// a plain close button.
void SettingsPopup::OnButtonClicked(const std::string& button)
{
    const auto opens = std::ranges::find(POPUP_BUTTONS, button, &PopupButton::button);
    if (opens != std::end(POPUP_BUTTONS))
        PopupManager::instance().Show(opens->popup);
    else if (button == "SupportButton" && !IsServedInPerson())
        showFaq();
    else if (button == "SupportButton" || button == "VipSupportButton")
        PopupManager::instance().Show("support", {this, &SettingsPopup::OnSupportClosed});
    else if (button == "DebugButton" && DebugUnlock::unlocked())
        PopupManager::instance().Show("debug");
    else if (button == "PlayerIDButton")
        CopyPlayerID();
    else if (button == "AdPreferencesButton")
        OpenAdPreferences();
    else if (button == "InviteFriendsButton" && HomePanel::IsAlive())
        HomePanel::instance().MoveToScreen("inviteFriends");
    else if (!SettingSwitches::HandleClick(*this, button))
        Close(false);
}

void SettingsPopup::OnSupportClosed(bool, const Params& result)
{
    // The desk has sent a code, which the home screen offers at once.
    if (result.Get<bool>("linkReceived"))
        Close(false);
}

void SettingsPopup::CopyPlayerID()
{
    Application::setClipboard(PlayerID());
    SettingSwitches::ShowInfoToast(*this, StringManager::GetString("settingsPopupIDCopied"));
}

void SettingsPopup::OpenAdPreferences()
{
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"}, {"uiName", "AdPreferencesButton"}, {"uiLocation", name()}}));
    CMPManager::instance().OpenCMPForm(CMPManager::CMPFormMode::EDIT);
}

// The two directions are not alike. Switching on grants consent and reports it at once, while
// switching off changes no consent here: it opens a popup first and leaves the outcome to
// OnTragetedAdsPopupClosed.
void SettingsPopup::OnTargetedAdsToggleChanged(bool isOn)
{
    if (isOn) {
        AdvertisingManager::instance().setConsent(AdvertisingConsent::GRANTED);
        return ReportTargetedAds("on");
    }
    PopupManager::instance().Show("targetedAdsRewardedVideo", {this, &SettingsPopup::OnTragetedAdsPopupClosed},
        {{"mode", TargetedAdsPopup::Mode::REWARDED_VIDEO}});
}

void SettingsPopup::OnTragetedAdsPopupClosed()
{
    // The popup hands over no result, so the stored consent tells what the player decided. If it
    // is still granted, nothing is reported and the Refresh below turns the toggle back on.
    if (AdvertisingManager::instance().consent() == AdvertisingConsent::DENIED)
        ReportTargetedAds("off");
    Refresh();
}

} // namespace rummage
