// Drives the consent management platform, which asks its own questions where the law requires them.
// The player's answers stay with the platform and are read afresh for every question.
#pragma once

#include "app/windows/Popup.h"
#include "base/managers/ManagerBase.h"
#include "engine/core/Callback.h"

#include <initializer_list>
#include <string>

namespace rummage {

class ConsentService;

class CMPManager : public ManagerBase, public Singleton<CMPManager> {
public:
    enum class CMPFormMode {
        INIT, ///< The first-time form, shown only if it is required.
        EDIT, ///< The privacy options, where earlier choices are changed.
    };

    explicit CMPManager(ConsentService& service) : m_service(service) { }
    void Init() override;

    static bool isEnabled();
    /// Whether the platform's answers, rather than the game's own consent, count for this player.
    bool isCMPUser() const;
    bool ShouldShowPreCMP() const;
    /// Whether the player agrees to all that personalised ads need.
    bool IsFullConsent() const;

    /// The platform's consent status, by its member name.
    std::string GetCurrentStatusString() const;
    /// The purposes' answers as the platform stores them on the device: '1' or '0' for each, from purpose 1.
    std::string GetConsentStringFromSharedPreferences() const;
    /// Makes the platform forget the player's answers, so that the form is due again.
    void Reset();

    /// Calls back at once when no form is due.
    void TryShowPreCMPPopup(const Popup::ClosedCallback& closed);
    void ShowRewardedVideoCMPPopup(const Popup::ClosedCallback& closed);
    /// Calls back on the main thread, also when the form could not be shown.
    void OpenCMPForm(CMPFormMode mode, Callback<> onFormClosed = {});

private:
    /// The purposes count from 1.
    bool AreConsented(std::initializer_list<size_t> purposes) const;
    void OnFormDismissed();
    void UpdateExternalSDKConsents() const;

    ConsentService& m_service;
    Callback<> m_onFormClosed;
};

} // namespace rummage
