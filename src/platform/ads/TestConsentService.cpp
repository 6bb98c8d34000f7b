/*
 * Shows a form from a template and stores its answer as a string of purposes, from which status is
 * derived. Both ways of showing the form meet in OpenForm, and the buttons and the back key all
 * end in Dismiss, which calls the waiting callback once.
 */
#include "platform/ads/TestConsentService.h"

#include "engine/io/Preferences.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "platform/Device.h"
#include "platform/ads/AdsCalls.h"

namespace rummage {

void TestConsentService::UpdateConsentInfo(bool isUnderAgeOfConsent)
{
    AdsCalls::Note("UpdateConsentInfo", Json::Object({{"isUnderAgeOfConsent", isUnderAgeOfConsent}}));
    // Being offline also undoes an earlier update, so the status falls back to UNKNOWN unless an
    // answer is stored.
    m_isUpdated = Device::current().isInternetReachable;
}

ConsentStatus TestConsentService::status() const
{
    // A stored answer outranks everything else, so it counts even before the first update. A
    // refusal is an answer too: "0000000000" is not empty.
    if (!purposeConsents().empty())
        return ConsentStatus::OBTAINED;
    if (!m_isUpdated)
        return ConsentStatus::UNKNOWN;
    return m_isFormRequired() ? ConsentStatus::REQUIRED : ConsentStatus::NOT_REQUIRED;
}

std::string TestConsentService::purposeConsents() const
{
    return Preferences::GetString(PURPOSE_CONSENTS_KEY);
}

void TestConsentService::Reset()
{
    AdsCalls::Note("ResetConsentInfo");
    Preferences::DeleteKey(PURPOSE_CONSENTS_KEY);
}

void TestConsentService::ShowConsentFormIfRequired(DismissedCallback dismissed)
{
    AdsCalls::Note("ShowConsentFormIfRequired");
    if (status() == ConsentStatus::REQUIRED)
        OpenForm(std::move(dismissed));
    else
        dismissed();
}

void TestConsentService::ShowPrivacyOptionsForm(DismissedCallback dismissed)
{
    AdsCalls::Note("ShowPrivacyOptionsForm");
    OpenForm(std::move(dismissed));
}

void TestConsentService::OpenForm(DismissedCallback dismissed)
{
    // A form still open is closed first, and its own callback runs before the new one is stored.
    Dismiss();
    m_form = Templates::Instantiate("TestConsentForm", object());
    // Without a form there is nothing to wait for, so the caller is released at once.
    if (!m_form)
        return dismissed();
    m_dismissed = std::move(dismissed);
    const auto onClick = [this](std::string_view button, std::function<void()> action) {
        m_form->Find(button)->Get<Button>()->OnClick.Subscribe(m_form.get(), std::move(action));
    };
    onClick("AcceptButton", [this] { Answer("1111111111"); });
    onClick("DeclineButton", [this] { Answer("0000000000"); });
    onClick("CloseButton", [this] { Dismiss(); });
}

void TestConsentService::Update()
{
    if (m_form && Input::TakeBack())
        Dismiss();
}

void TestConsentService::Answer(std::string_view purposes)
{
    // Stored before the form is dismissed, so the callback already finds the status OBTAINED.
    Preferences::SetString(PURPOSE_CONSENTS_KEY, purposes);
    Dismiss();
}

void TestConsentService::Dismiss()
{
    if (!m_form)
        return;
    // Both members are emptied before use, so the callback may open another form without having it
    // cleared afterwards.
    std::exchange(m_form, nullptr)->Destroy();
    std::exchange(m_dismissed, {})();
}

} // namespace rummage
