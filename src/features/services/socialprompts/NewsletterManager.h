// The newsletter: when its subscription popup is due, and the mailing list behind it. The popup first comes within a
// range of levels; once dismissed, it waits some days, and it stops after a few dismissals or a subscription.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Callback.h"

#include <string>

namespace rummage {

class NewsletterManager : public FeatureManagerBase, public Singleton<NewsletterManager> {
public:
    NewsletterManager() : FeatureManagerBase("newsletter") { }

    void Init() override { m_initialized = true; }

    bool isGoingToShowPopup() const override;

    /// Whether the whole text is an e-mail address, ignoring case.
    static bool IsValidEmail(const std::string& address);

    /// The popup has opened.
    void OnPopupShown();
    /// The popup has closed without a subscription.
    void OnPopupDismissed();
    /// Puts a valid address on the list; `onDone` hears whether the list took it, which the profile then records.
    void Subscribe(const std::string& address, Callback<bool> onDone);
    /// Takes a subscribed address off the list; `onDone` hears true when it was on it and is now off. The profile
    /// forgets the subscription, unsaved.
    void Unsubscribe(const std::string& address, Callback<bool> onDone);

private:
    bool isWithinLevelRange() const;
};

} // namespace rummage
