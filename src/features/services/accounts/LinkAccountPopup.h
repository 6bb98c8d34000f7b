// The base of the popups that link a social account for cloud save. It covers the screen while SaveProgressManager
// signs in, and turns the outcome into a message, whose button tries a failed sign-in again.
#pragma once

#include "app/windows/Popup.h"
#include "backend/cloud/SaveProgressManager.h"

#include <optional>
#include <string_view>

namespace rummage {

class LinkAccountPopup : public Popup {
public:
    /// Seconds.
    static constexpr float BUSY_OVERLAY_TIMEOUT = 30;

protected:
    /// As in the names of objects and strings: "Google".
    static std::string_view NameOf(SocialNetwork network);

    /// Links that account, or offers to unlink it when it is linked already.
    void LinkOrUnlink(SocialNetwork network);
    /// From the start of a sign-in until its message opens; the popup's buttons must do nothing meanwhile.
    bool isLinking() const { return m_isLinking; }

    void OnHide() override;
    void OnUpdate() override;
    void Update() override;

private:
    void Link();
    void StopWaiting();
    void OnSyncFinished(bool success, const SaveProgressManager::SyncResult& result);
    void ShowOutcome();
    void OnOutcomeClosed(bool canceled);
    void ShowConnectionLost();

    SocialNetwork m_lastType{};
    bool m_isLinking = false;
    bool m_loginFailed = false;
    std::optional<float> m_busyOverlayTimer; ///< Runs while the manager's answer is awaited.
    Tracked m_answer;
};

} // namespace rummage
