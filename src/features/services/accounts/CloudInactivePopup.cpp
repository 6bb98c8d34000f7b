/*
 * Handles the notice's buttons, of which the trip to the help page needs the most care.
 * OpenHelpPage covers the popup with the busy overlay, and OnHelpPageLeft removes both, called
 * either by a timer or by the game regaining focus.
 */
#include "features/services/accounts/CloudInactivePopup.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "config/Config.h"
#include "engine/Application.h"

namespace rummage {
namespace {

/// Seconds after which a browser that has not come up is given up.
constexpr float HELP_PAGE_WAIT = 5;

} // namespace

void CloudInactivePopup::OnShow(const Params&)
{
    AnalyticsManager::ReportEvent("uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", name()}}));
}

void CloudInactivePopup::OnUpdate()
{
    if (!BusyOverlay::instance().showing())
        ClickOnBackKey();
}

void CloudInactivePopup::OnButtonClicked(const std::string& button)
{
    if (button == "OkayButton") {
        OpenHelpPage();
    } else if (button == "ContactSupportButton") {
        Close(false);
        PopupManager::instance().Show("support");
    } else {
        Close(true);
    }
}

void CloudInactivePopup::OpenHelpPage()
{
    BusyOverlay::instance().Show(*this);
    // Without this timer a browser that never opens would leave the overlay up for good. Losing
    // focus cancels it, so reading for longer than 5 seconds is no problem.
    AfterUnscaled(HELP_PAGE_WAIT, [this] { OnHelpPageLeft(); });
    // Subscribed before the page is opened, so that the loss of focus it causes is not missed.
    Application::OnFocus.Subscribe(m_helpPageVisit, [this](bool hasFocus) {
        if (hasFocus)
            OnHelpPageLeft();
        else
            StopAllCoroutines();
    });
    Application::OpenUrl(Config::instance().GetValue("cloudSave.inactivePopupFAQLink", ""));
}

void CloudInactivePopup::OnHelpPageLeft()
{
    BusyOverlay::instance().Hide();
    Close(false);
}

} // namespace rummage
