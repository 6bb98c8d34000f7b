// The desktop's stand-in for the consent platform: a plain form that grants every purpose or none.
// The answer is kept in the device's preferences, under the framework's standard key.
#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/ConsentService.h"

namespace rummage {

class TestConsentService final : public Component, public ConsentService {
public:
    static constexpr const char* PURPOSE_CONSENTS_KEY = "IABTCF_PurposeConsents";

    /// `isFormRequired` tells whether the law of the player's country calls for the form.
    explicit TestConsentService(std::function<bool()> isFormRequired) : m_isFormRequired(std::move(isFormRequired)) { }

    void UpdateConsentInfo(bool isUnderAgeOfConsent) override;
    ConsentStatus status() const override;
    std::string purposeConsents() const override;
    void Reset() override;
    void ShowConsentFormIfRequired(DismissedCallback dismissed) override;
    void ShowPrivacyOptionsForm(DismissedCallback dismissed) override;

private:
    void Update() override;
    void OpenForm(DismissedCallback dismissed);
    void Answer(std::string_view purposes);
    void Dismiss();

    std::function<bool()> m_isFormRequired;
    bool m_isUpdated = false;
    Ref<Object> m_form;
    DismissedCallback m_dismissed;
};

} // namespace rummage
