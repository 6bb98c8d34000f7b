/*
 * Pauses the level and leads to quitting it in steps: ask for confirmation, perhaps play an
 * interstitial, then close with "quit". The frame's visibility doubles as the state of that path:
 * once hidden, buttons and the back key are ignored. Presses that are not about quitting go to the
 * setting switches first.
 */
#include "gameflow/popups/PausePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/DebugUnlock.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "gameflow/popups/SettingSwitches.h"

namespace rummage {

void PausePopup::OnInit()
{
    m_frame = Bind("Frame");
    Bind("Title")->GetOrAdd<LongPressDetector>().OnLongPress.Subscribe(this, &PausePopup::OnTitleLongPress);
}

void PausePopup::OnTitleLongPress()
{
    if (DebugUnlock::unlocked())
        PopupManager::instance().Show("debug");
}

void PausePopup::OnShow(const Params& params)
{
    // Comes before the early return, so a frame hidden by an earlier quit is restored on every
    // showing.
    m_frame->setActive(true);
    if (params.empty() || isReturning())
        return;
    // Kept because the quit confirmation, opened later, needs the badge and the counts.
    m_params = params;
    SettingSwitches::Refresh(*this);
}

void PausePopup::OnUpdate()
{
    if (m_frame->isActive() && !AdvertisingManager::instance().fullScreenAdShowing())
        ClickOnBackKey();
}

void PausePopup::OnButtonClicked(const std::string& name)
{
    // The dimmed background still takes touches, which must not undo a quit that only waits for its ad.
    if (!m_frame->isActive())
        return;
    // A button that is neither this one nor a switch closes the popup and resumes play.
    if (name == "QuitButton")
        AskToQuit();
    else if (!SettingSwitches::HandleClick(*this, name))
        Close(true);
}

void PausePopup::AskToQuit()
{
    const ClosedCallback onClosed{this, &PausePopup::OnLevelQuitConfirmationPopupClosed};
    // A custom popup is shown without parameters; the standard one gets those of this popup.
    if (const auto custom = m_params.Get<std::string>("customConfirmQuitPopup"); !custom.empty())
        PopupManager::instance().Show(custom, onClosed);
    else
        PopupManager::instance().Show("levelQuitConfirmation", onClosed, m_params);
}

void PausePopup::OnLevelQuitConfirmationPopupClosed(bool canceled)
{
    // Declining to quit also closes the pause, so play goes on without a second press.
    if (canceled)
        return Close(true);

    // May run only after the ad, when another popup could be on top; then nothing is closed.
    const Callback<> quit{this, [this] {
                              if (PopupManager::instance().GetCurrentPopup() == this)
                                  Close(false, {{"quit", true}});
                          }};
    AdvertisingManager& ads = AdvertisingManager::instance();
    ads.OnLevelResult(false);
    m_frame->setActive(false);
    // With the setting off, no ad is tried. If none is shown, quit runs here at once; otherwise it
    // is left to the ad's callback.
    if (!Config::instance().GetValue("ads.interstitials.showAfterQuit", false)
        || !ads.TryShowInterstitial("levelQuit", quit))
        quit();
}

} // namespace rummage
