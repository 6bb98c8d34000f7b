// The consent management platform of the Transparency and Consent Framework: it knows where the law calls for its
// form, shows it, and keeps the answers. Call it on the main thread; it answers on a thread of its choosing.
#pragma once

#include "engine/values/Enum.h"

#include <functional>
#include <string>

namespace rummage {

NAMED_ENUM(ConsentStatus, UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED);

class ConsentService {
public:
    /// Called once, also when the form could not be shown.
    using DismissedCallback = std::function<void()>;

    virtual ~ConsentService() = default;

    /// Refreshes the status in the background.
    virtual void UpdateConsentInfo(bool isUnderAgeOfConsent) = 0;
    virtual ConsentStatus status() const = 0;
    /// Character i is '1' when purpose i + 1 is consented. Empty before any answer.
    virtual std::string purposeConsents() const = 0;

    /// Forgets every answer, as if the player had never been asked.
    virtual void Reset() = 0;

    virtual void ShowConsentFormIfRequired(DismissedCallback dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(DismissedCallback dismissed) = 0;
};

} // namespace rummage
