/*
 * Decides from the consent service's status whether the player is asked for consent, opens the
 * service's forms, and passes the result on to the app services. A form's dismissal first updates
 * those services and then calls whoever opened the form. The status checks apply only while the
 * feature is switched on and the player has reached an ad level.
 */
#include "ads/consent/CMPManager.h"

#include "ads/AdvertisingManager.h"
#include "ads/library/ThreadDispatcher.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "platform/ads/ConsentService.h"
#include "platform/analytics/AppServices.h"

#include <algorithm>

namespace rummage {

void CMPManager::Init()
{
    m_service.UpdateConsentInfo(false);
    m_initialized = true;
}

bool CMPManager::isEnabled()
{
    return Config::instance().GetValue("ads.cmp.enabled", false);
}

bool CMPManager::isCMPUser() const
{
    return isEnabled() && m_service.status() == ConsentStatus::OBTAINED && AdvertisingManager::IsGoingToGetAds();
}

bool CMPManager::ShouldShowPreCMP() const
{
    return isEnabled() && m_service.status() == ConsentStatus::REQUIRED && AdvertisingManager::IsGoingToGetAds();
}

bool CMPManager::IsFullConsent() const
{
    return AreConsented({1, 3, 4});
}

std::string CMPManager::GetCurrentStatusString() const
{
    return EnumName(m_service.status());
}

std::string CMPManager::GetConsentStringFromSharedPreferences() const
{
    return m_service.purposeConsents();
}

void CMPManager::Reset()
{
    m_service.Reset();
}

// Purposes count from 1, one character each. With "1011", {1, 3, 4} is consented and {1, 2} is
// not. A purpose beyond the end of the string counts as refused, so an empty string refuses all.
bool CMPManager::AreConsented(std::initializer_list<size_t> purposes) const
{
    const std::string consents = m_service.purposeConsents();
    return std::ranges::all_of(
        purposes, [&](size_t purpose) { return purpose <= consents.size() && consents[purpose - 1] == '1'; });
}

// `closed` is called even if no popup is needed, then with false and at once, so the caller's flow
// continues either way.
void CMPManager::TryShowPreCMPPopup(const Popup::ClosedCallback& closed)
{
    if (ShouldShowPreCMP())
        PopupManager::instance().Show("preCMPPopup", closed);
    else
        closed(false, {});
}

void CMPManager::ShowRewardedVideoCMPPopup(const Popup::ClosedCallback& closed)
{
    PopupManager::instance().Show("rewardedVideoCMPPopup", closed);
}

void CMPManager::OpenCMPForm(CMPFormMode mode, Callback<> onFormClosed)
{
    // There is room for one callback: opening a second form before the first has closed replaces
    // it.
    m_onFormClosed = std::move(onFormClosed);
    const auto dismissed = [this] { ThreadDispatcher::Invoke([this] { OnFormDismissed(); }, false); };
    if (mode == CMPFormMode::INIT)
        m_service.ShowConsentFormIfRequired(dismissed);
    else
        m_service.ShowPrivacyOptionsForm(dismissed);
}

void CMPManager::OnFormDismissed()
{
    // Done before the callback, so that whatever follows the form runs with the new consents
    // already passed on.
    UpdateExternalSDKConsents();
    std::exchange(m_onFormClosed, {})();
}

void CMPManager::UpdateExternalSDKConsents() const
{
    using enum AppServices::ConsentType;
    // One refused purpose denies the whole type: AD_USER_DATA needs 2, 7 and 9 together.
    const auto statusOf = [this](std::initializer_list<size_t> purposes) {
        return AreConsented(purposes) ? AppServices::ConsentStatus::GRANTED : AppServices::ConsentStatus::DENIED;
    };
    AppServices::current().SetConsent({
        {ANALYTICS_STORAGE, statusOf({1})},
        {AD_STORAGE, statusOf({1})},
        {AD_USER_DATA, statusOf({2, 7, 9})},
        {AD_PERSONALIZATION, statusOf({3, 4})},
    });
}

} // namespace rummage
