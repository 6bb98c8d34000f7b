/*
 * Carries one attempt to link an account from the click to the closing message. Link raises the
 * busy overlay, starts a timer and asks SaveProgressManager to connect; then either OnSyncFinished
 * or the timeout in Update ends the wait. m_busyOverlayTimer has a value only during that wait,
 * while m_isLinking stays set until the popup hides.
 */
#include "features/services/accounts/LinkAccountPopup.h"

#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Clock.h"
#include "engine/scene/Time.h"

namespace rummage {
namespace {

constexpr float OUTCOME_DELAY = 0.3f;

// The keys are put together from the parts: "Failed" and "Google" give
// "saveProgressFeedbackFailedTitle", "saveProgressFeedbackFailedGoogleBody" and
// "saveProgressFeedbackFailedButton".
void ShowFeedback(std::string_view outcome, std::string_view network, const Popup::ClosedCallback& onClosed)
{
    const auto text = [outcome](std::string_view part) {
        return StringManager::GetString(fmt::format("saveProgressFeedback{}{}", outcome, part));
    };
    PopupManager::instance().Show("saveProgressFeedback", onClosed,
        {{"title", text("Title")}, {"body", text(fmt::format("{}Body", network))}, {"confirm", text("Button")}});
}

} // namespace

std::string_view LinkAccountPopup::NameOf(SocialNetwork network)
{
    // Indexed by the enum's value, so the order has to follow that of SocialNetwork.
    constexpr std::string_view NAMES[] = {"Apple", "Google", "Facebook"};
    return NAMES[static_cast<size_t>(network)];
}

void LinkAccountPopup::LinkOrUnlink(SocialNetwork network)
{
    m_lastType = network;
    // Without a ready clock even a linked account goes to Link, which then shows the connection
    // message instead of offering to unlink.
    if (!Clock::isReady() || !SaveProgressManager::instance().IsConnected(network))
        return Link();
    Close(true);
    PopupManager::instance().Show("saveProgressConfirmation", {}, {{"type", network}});
}

void LinkAccountPopup::Link()
{
    if (!Clock::isReady())
        return ShowConnectionLost();
    m_isLinking = true;
    m_busyOverlayTimer = 0;
    BusyOverlay::instance().Show(*this);
    // Subscribed before Connect, so that an answer given during that call is heard.
    SaveProgressManager::OnSyncFinished.Subscribe(m_answer,
        [this](bool success, const SaveProgressManager::SyncResult& result) { OnSyncFinished(success, result); });
    SaveProgressManager::instance().Connect(m_lastType);
}

void LinkAccountPopup::StopWaiting()
{
    m_answer.EndLife();
    // The exchange makes repeated calls harmless, and the overlay is hidden only if this popup was
    // waiting, not when it belongs to another window.
    if (std::exchange(m_busyOverlayTimer, std::nullopt))
        BusyOverlay::instance().Hide();
}

void LinkAccountPopup::OnHide()
{
    StopWaiting();
    m_isLinking = false;
}

void LinkAccountPopup::OnUpdate()
{
    if (!m_isLinking)
        ClickOnBackKey();
}

void LinkAccountPopup::Update()
{
    Popup::Update();
    if (!m_busyOverlayTimer)
        return;
    // Shown again each frame, so the cover returns if something else hides it during the wait.
    BusyOverlay::instance().Show(*this);
    *m_busyOverlayTimer += Time::unscaledDeltaTime();
    if (*m_busyOverlayTimer < BUSY_OVERLAY_TIMEOUT)
        return;
    // The subscription ends first, so an event raised by the reset cannot pass for an answer.
    StopWaiting();
    SaveProgressManager::instance().ResetSyncState();
    ShowConnectionLost();
}

void LinkAccountPopup::OnSyncFinished(bool success, const SaveProgressManager::SyncResult& result)
{
    StopWaiting();
    m_loginFailed = !success && result.isSignInFailure();
    AfterUnscaled(OUTCOME_DELAY, [this] { ShowOutcome(); });
}

void LinkAccountPopup::ShowOutcome()
{
    if (!m_loginFailed)
        SaveProgressManager::instance().ReportEvent("connect");
    ShowFeedback(
        m_loginFailed ? "Failed" : "Succeeded", NameOf(m_lastType), {this, &LinkAccountPopup::OnOutcomeClosed});
}

void LinkAccountPopup::OnOutcomeClosed(bool canceled)
{
    // The popup has stayed open behind the message, so a retry can call Link again with the same
    // m_lastType.
    if (canceled || !m_loginFailed)
        Close(true);
    else
        Link();
}

void LinkAccountPopup::ShowConnectionLost()
{
    // With the popup closed there is nothing to retry, hence the message gets no callback.
    Close(true);
    ShowFeedback("FailedConnection", "", {});
}

} // namespace rummage
